// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the main window's tag-case setting at a value for one insertion and restores it when
// the scope ends, also when the insertion fails.
#include "app/TagCaseHold.h"

#include "app/MainContext.h"

TagCaseHold::TagCaseHold(MainContext &main, bool value) : m_main(main), m_old(main.TagLcase())
{
    m_main.setTagLcase(value);
}

TagCaseHold::~TagCaseHold()
{
    m_main.setTagLcase(m_old);
}
