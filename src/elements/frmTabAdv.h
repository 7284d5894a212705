// SPDX-License-Identifier: GPL-3.0-or-later
// "Tableoptions": the table wizard's background picture, alignment and four colours.
#pragma once

#include <QDialog>

#include <array>

class BodyPreview;
class ColorField;
class QComboBox;
class QLineEdit;

// The advanced settings the table wizard keeps while it is open ("" when not set).
struct TableAdvanced {
    QString background;     // picture path
    QString align;
    std::array<QString, 4> colors;  // background, border, light border, dark border
    bool operator==(const TableAdvanced &) const = default;
};

class frmTabAdv : public QDialog {
    Q_OBJECT
public:
    explicit frmTabAdv(const TableAdvanced &settings, QWidget *parent = nullptr);
    ~frmTabAdv() override;

    bool Cancel() const { return m_cancel; }
    TableAdvanced settings() const;

protected:
    void done(int result) override;

private:
    void choosePicture();

    bool m_cancel = true;
    QLineEdit *m_background;
    QComboBox *m_align;
    std::array<ColorField *, 4> m_colors{};
    BodyPreview *m_preview;
};
