// SPDX-License-Identifier: GPL-3.0-or-later
// The tag picker of the "Default" toolbar: the tag and bracket lists, "Insert immediately"
// and the PasteTag / PasteBrace insertions.
#pragma once

#include <QWidget>

#include <functional>

class DropDownCombo;
class QAction;
class QCheckBox;
class QComboBox;
class QToolButton;

class TagPickerWidget : public QWidget {
    Q_OBJECT
public:
    // configDir: the program's config folder (Tags.txt, braces.txt); iniFile: the settings.
    TagPickerWidget(const QString &configDir, const QString &iniFile, QWidget *parent = nullptr);

    // 0: tags (sorted), 1: brackets.
    QComboBox *cboTags(int index) const;
    QCheckBox *chkSofortTags() const { return m_chkSofortTags; }
    QToolButton *pasteButton(int list) const { return m_buttons[list == 0 ? 0 : 1]; }

    // The buttons show the main window's commands (with their enabling rules) instead of
    // their own actions; those commands call PasteTag / PasteBrace.
    void setPasteActions(QAction *pasteTag, QAction *pasteBrace);
    // Whether an insertion may happen now (a document is open). Without a rule: always.
    void setCanInsert(std::function<bool()> rule) { m_canInsert = std::move(rule); }

    // cboTags(0) drops down Settings/CboLines lines (default 20).
    void SetComboLines();
    // Fills a list from its file while it is empty (a missing file gives FillCombo's message).
    void FillList(int list);

public slots:
    void PasteTag();
    void PasteBrace();

signals:
    // What to insert: the caller hands it to Einfuegen / EinfuegenOne.
    void insertWrap(const QString &open, const QString &close);
    void insertOne(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paste(int list);
    // An entry was chosen: the tool tip, then "Insert immediately".
    void chosen(int list, int index);
    void updateTip(int list);
    bool typeAhead(const QString &typed);
    bool enterInPopup(int list);

    QString m_configDir;
    QString m_iniFile;
    DropDownCombo *m_cbo[2] = {nullptr, nullptr};
    QToolButton *m_buttons[2] = {nullptr, nullptr};
    QAction *m_ownActions[2] = {nullptr, nullptr};
    QCheckBox *m_chkSofortTags = nullptr;
    bool m_keyFilled[2] = {false, false};
    std::function<bool()> m_canInsert;
};
