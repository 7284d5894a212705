// SPDX-License-Identifier: GPL-3.0-or-later
// RAII helpers for the busy cursor: Hourglass shows it, NormalCursor lifts it for a dialog.
#pragma once

class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

class NormalCursor {
public:
    NormalCursor();
    ~NormalCursor();
    NormalCursor(const NormalCursor &) = delete;
    NormalCursor &operator=(const NormalCursor &) = delete;

private:
    int m_lifted = 0;
};
