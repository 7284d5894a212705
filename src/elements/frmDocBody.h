// SPDX-License-Identifier: GPL-3.0-or-later
// Format > "Document Body...": the background picture, colours and margins of the <BODY> tag.
#pragma once

#include "elements/BodyTag.h"

#include <QDialog>

#include <array>

class BodyPreview;
class ColorField;
class QLineEdit;

class frmDocBody : public QDialog {
    Q_OBJECT
public:
    explicit frmDocBody(const BodyTag::Fields &fields, QWidget *parent = nullptr);
    ~frmDocBody() override;

    bool Cancel() const { return m_cancel; }
    BodyTag::Fields fields() const;

protected:
    void done(int result) override;

private:
    void choosePicture();
    void UpdateColor(int index);
    void ShowBackPicture();

    bool m_cancel = true;
    QLineEdit *m_backPic;
    std::array<ColorField *, 5> m_colors{};
    QLineEdit *m_topMargin, *m_leftMargin;
    BodyPreview *m_preview;
};
