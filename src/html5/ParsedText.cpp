// SPDX-License-Identifier: GPL-3.0-or-later
// The kept parse of a changing text: the changed span found by comparing both ends, then kept
// or parsed again.
#include "html5/ParsedText.h"

#include <algorithm>

namespace html5 {

void ParsedText::update(const QByteArray &utf8)
{
    m_update = Update::Whole;
    if (m_parsed) {
        // The edit is what lies between the common start and the common end of both texts.
        const qsizetype shorter = std::min(m_text.size(), utf8.size());
        const char *a = m_text.constData();
        const char *b = utf8.constData();
        const qsizetype head = std::mismatch(a, a + shorter, b).first - a;
        qsizetype tail = 0;
        while (tail < shorter - head && a[m_text.size() - 1 - tail] == b[utf8.size() - 1 - tail])
            ++tail;
        const int from = int(head);
        const int removed = int(m_text.size() - head - tail);
        const QByteArrayView inserted(b + head, utf8.size() - head - tail);
        if (m_tree.applyTextEdit(m_text, from, removed, inserted, &m_errors)) {
            m_text = utf8;
            m_update = Update::Kept;
            return;
        }
        if (m_tree.applyElementEdit(m_text, utf8, from, removed, &m_errors)) {
            m_text = utf8;
            m_update = Update::Element;
            return;
        }
    }
    m_text = utf8;
    m_tree = Tree::parse(m_text, &m_errors);
    m_parsed = true;
}

} // namespace html5
