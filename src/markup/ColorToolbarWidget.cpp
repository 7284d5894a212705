// SPDX-License-Identifier: GPL-3.0-or-later
// The "Color" toolbar: colour mixer, swatch and colour text, palette picture, colour dialog
// and the picker that reads a colour from the screen.
#include "markup/ColorToolbarWidget.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "markup/ColorTools.h"
#include "platform/Prompter.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {
// A palette taller than the toolbar is cut, not stretched: the pixel under the mouse stays
// the picture's pixel.
constexpr int kPaletteMaxHeight = 32;
// Each colour slider is this many pixels wide, so a drag over 0..255 moves about three values per
// pixel; the arrow keys still step by 1.
constexpr int kSliderWidth = 80;

// Style-sheet colour text of an RGB, e.g. {255, 0, 0} gives "rgb(255,0,0)"; the slider tip uses it
// for its text and background.
QString cssColor(const mMain::RGB &c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red).arg(c.green).arg(c.blue);
}

// The caption text stays set, so a theme without the named icon still shows a readable button
// ("Pal", "Col", "+"); the object name is the key that button() looks up.
QToolButton *toolButton(QWidget *parent, const QString &key, const QString &tip,
                        const QString &theme, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(key);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setText(text);
    const QIcon icon = QIcon::fromTheme(theme);
    if (!icon.isNull())
        b->setIcon(icon);
    return b;
}
} // namespace

ColorToolbarWidget::ColorToolbarWidget(const QString &iniFile, const QString &programDir,
                                       QWidget *parent)
    : QWidget(parent), m_iniFile(iniFile), m_programDir(programDir)
{
    // From left to right the row holds the three sliders, the swatch, the colour text, the palette
    // and the three buttons; the final stretch keeps them at the left.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    const QStringList names{QStringLiteral("Red"), QStringLiteral("Green"),
                            QStringLiteral("Blue")};
    // valueChanged redraws the swatch and the text on any change (keys, drag, setValue).
    // sliderMoved fires only while dragging and shows the tip, and the release hides it. The
    // captured i tells sliderScrolled which channel moved.
    for (int i = 0; i < 3; ++i) {
        auto *s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QStringLiteral("hsColor%1").arg(i));
        s->setAccessibleName(names.at(i));
        s->setRange(0, 255);
        s->setSingleStep(1);
        s->setPageStep(ColorTools::kSliderLargeStep);
        s->setFixedWidth(kSliderWidth);
        connect(s, &QSlider::valueChanged, this, &ColorToolbarWidget::SetColor);
        connect(s, &QSlider::sliderMoved, this, [this, i](int v) { sliderScrolled(i, v); });
        connect(s, &QSlider::sliderReleased, this, [this] { m_tip->hide(); });
        m_sliders[i] = s;
        row->addWidget(s);
    }

    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("Picture2"));
    m_swatch->setToolTip(ColorTools::kSwatchTip);
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setFixedSize(24, 24);
    m_swatch->setCursor(Qt::PointingHandCursor);
    // A left click on the swatch reaches eventFilter and inserts the current colour text.
    m_swatch->installEventFilter(this);
    row->addWidget(m_swatch);

    m_txtColor = new QLineEdit(ColorTools::kInitialColorText, this);
    m_txtColor->setObjectName(QStringLiteral("txtColor"));
    m_txtColor->setReadOnly(true);
    // The width fits "#DDDDDDD", one character more than a colour text like "#000000", plus 12
    // pixels of margin.
    m_txtColor->setFixedWidth(m_txtColor->fontMetrics().horizontalAdvance(
                                  QStringLiteral("#DDDDDDD")) + 12);
    row->addWidget(m_txtColor);

    m_picColor = new QLabel(this);
    m_picColor->setObjectName(QStringLiteral("picColor"));
    m_picColor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking gives eventFilter moves without a pressed button, so hovering over the
    // palette changes the colour live.
    m_picColor->setMouseTracking(true);
    m_picColor->setCursor(Qt::CrossCursor);
    m_picColor->installEventFilter(this);
    row->addWidget(m_picColor);

    m_choosePal = toolButton(this, QStringLiteral("ChoosePal"), ColorTools::kChoosePalTip,
                             QStringLiteral("document-open"), QStringLiteral("Pal"));
    m_colPick = toolButton(this, QStringLiteral("ColPick"), ColorTools::kColPickTip,
                           QStringLiteral("preferences-desktop-color"), QStringLiteral("Col"));
    m_screen = toolButton(this, QStringLiteral("Screen"), ColorTools::kScreenTip,
                          QStringLiteral("color-picker"), QStringLiteral("+"));
    m_screen->setCheckable(true);
    connect(m_choosePal, &QToolButton::clicked, this, &ColorToolbarWidget::ChoosePal);
    connect(m_colPick, &QToolButton::clicked, this, &ColorToolbarWidget::ColPick);
    // While picking, the grabbed mouse sends presses to mousePressEvent; the guard keeps a second
    // start from grabbing again and resetting m_lastPos.
    connect(m_screen, &QToolButton::clicked, this, [this] {
        if (!picking())
            StartScreenPick();
    });
    row->addWidget(m_choosePal);
    row->addWidget(m_colPick);
    row->addWidget(m_screen);
    row->addStretch(1);

    // Screen picking polls the cursor every kPickIntervalMs (50 ms), because the cursor leaves the
    // program's windows and their mouse events.
    m_tmrPick = new QTimer(this);
    m_tmrPick->setObjectName(QStringLiteral("tmrPick"));
    m_tmrPick->setInterval(ColorTools::kPickIntervalMs);
    connect(m_tmrPick, &QTimer::timeout, this, &ColorToolbarWidget::tmrPick_Timer);

    // The ToolTip flag makes the label a frameless top-level window, so sliderScrolled can place
    // it in global coordinates above the slider.
    m_tip = new QLabel(this, Qt::ToolTip);
    m_tip->setObjectName(QStringLiteral("sliderTip"));
    m_tip->setMargin(2);

    // The swatch and text first take the sliders' starting colour (all 0, black). The palette is
    // hidden when no file is set or the picture does not load.
    SetColor();
    const QString palette = ColorTools::PaletteFile(m_iniFile, m_programDir);
    if (palette.isEmpty() || !LoadPalette(palette))
        m_picColor->hide();
}

ColorToolbarWidget::~ColorToolbarWidget()
{
    // A pick still running when the toolbar goes releases its mouse grab first.
    if (picking())
        StopScreenPick();
}

QToolButton *ColorToolbarWidget::button(const QString &key) const
{
    if (key == QLatin1String("ChoosePal"))
        return m_choosePal;
    if (key == QLatin1String("ColPick"))
        return m_colPick;
    if (key == QLatin1String("Screen"))
        return m_screen;
    // An unknown key gives nullptr.
    return nullptr;
}

QString ColorToolbarWidget::colorText() const
{
    return m_txtColor->text();
}

void ColorToolbarWidget::setColor(const QColor &color)
{
    const int parts[3] = {color.red(), color.green(), color.blue()};
    for (int i = 0; i < 3; ++i) {
        // Blocking each slider stops setValue from running SetColor three times with half-set
        // colours. For example, (255, 128, 0) would otherwise emit colorChanged for (255, old
        // green, old blue) first. The single SetColor call below redraws once and emits once.
        const QSignalBlocker block(m_sliders[i]);
        m_sliders[i]->setValue(parts[i]);
    }
    SetColor();
}

void ColorToolbarWidget::SetColor()
{
    // All three values are read from the sliders, so the result is the same whether a slider's
    // valueChanged (whose int is dropped) or a direct call runs it.
    const int r = m_sliders[0]->value();
    const int g = m_sliders[1]->value();
    const int b = m_sliders[2]->value();
    m_color = QColor(r, g, b);
    // A filled picture rather than the background: toolbars draw their own behind a label.
    QPixmap fill(m_swatch->contentsRect().size());
    fill.fill(m_color);
    m_swatch->setPixmap(fill);
    const QString text = ColorTools::ColorTextOf(r, g, b);
    m_txtColor->setText(text);
    emit colorChanged(text);
}

void ColorToolbarWidget::sliderScrolled(int slider, int value)
{
    // adjustSize runs before the width is read, so the centring uses the new text. On an 80-pixel
    // slider, value 128 gives x = 128*80/255 ≈ 40. The tip is centred over that point and sits 2
    // pixels above the slider's top edge.
    const ColorTools::SliderTip tip = ColorTools::SliderTipFor(slider, value);
    m_tip->setText(tip.text);
    m_tip->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                             .arg(cssColor(tip.textColor), cssColor(tip.backColor)));
    m_tip->adjustSize();
    QSlider *s = m_sliders[slider];
    const int x = QStyle::sliderPositionFromValue(s->minimum(), s->maximum(), value,
                                                  s->width());
    const QPoint above = s->mapToGlobal(QPoint(x, 0));
    m_tip->move(above.x() - m_tip->width() / 2, above.y() - m_tip->height() - 2);
    m_tip->show();
}

bool ColorToolbarWidget::LoadPalette(const QString &file)
{
    const QImage image(file);
    // A missing file or an unreadable format gives a null image, and the old palette stays.
    if (image.isNull())
        return false;
    // Converting to RGB32 lets pixelColor read plain opaque colours.
    m_palette = image.convertToFormat(QImage::Format_RGB32);
    m_picColor->setPixmap(QPixmap::fromImage(m_palette));
    // The label is aligned top-left and is at most 32 pixels tall, so a 100-row picture shows its
    // top 32 rows. Label coordinates equal picture coordinates, which pickFromPalette relies on.
    m_picColor->setFixedSize(m_palette.width(), qMin(m_palette.height(), kPaletteMaxHeight));
    m_picColor->show();
    return true;
}

void ColorToolbarWidget::pickFromPalette(const QPoint &local, const QPoint &global)
{
    // Repeated events at the same global position are skipped. m_lastPos is shared with screen
    // picking, which resets it to (-1, -1) when it starts.
    if (global == m_lastPos)
        return;
    m_lastPos = global;
    if (m_palette.valid(local))
        setColor(m_palette.pixelColor(local));
}

void ColorToolbarWidget::insert()
{
    // With no rule set, insertion is allowed; a rule that says no drops the insertion silently.
    if (m_canInsert && !m_canInsert())
        return;
    emit insertText(colorText());
}

void ColorToolbarWidget::ChoosePal()
{
    const QString current = Setting::path(m_iniFile, Key::AllgColorPal, m_programDir);
    Prompter::FileRequest request;
    request.title = ColorTools::kChoosePalTitle;
    // The dialog opens in the folder of the current palette, or in the program folder when the
    // setting is empty.
    request.directory = current.isEmpty() ? m_programDir : QFileInfo(current).absolutePath();
    request.fileName = current;
    request.filter = QStringLiteral("Bitmaps (*.bmp);;All Files (*)");
    const QStringList chosen = Prompter::instance().openFiles(request);
    if (chosen.isEmpty())
        return;
    if (!LoadPalette(chosen.first())) {
        Prompter::instance().message(ColorTools::kNotSupported, Prompter::Critical,
                                     Prompter::OkOnly);
        return;
    }
    // The setting is written only after the picture has loaded, so a failed choice keeps both the
    // old palette and the old setting.
    ColorTools::WritePaletteFile(m_iniFile, chosen.first());
}

void ColorToolbarWidget::ColPick()
{
    const std::optional<QColor> chosen = Prompter::instance().color(m_color, QString());
    // A cancelled dialog or an invalid colour changes nothing; otherwise the colour is taken and
    // inserted at once.
    if (!chosen || !chosen->isValid())
        return;
    setColor(*chosen);
    insert();
}

bool ColorToolbarWidget::picking() const
{
    // The timer's state is the only record of picking; no separate flag exists.
    return m_tmrPick->isActive();
}

void ColorToolbarWidget::StartScreenPick()
{
    m_screen->setChecked(true);
    // The reset makes the first timer tick sample the screen even when the cursor has not moved
    // since the last palette pick.
    m_lastPos = QPoint(-1, -1);
    // Every click goes to us until picking ends, wherever it happens.
    grabMouse(QCursor(Qt::CrossCursor));
    m_tmrPick->start();
}

void ColorToolbarWidget::StopScreenPick()
{
    // The timer stops before the grab is released, so no tick samples after the pick has ended.
    m_tmrPick->stop();
    releaseMouse();
    m_screen->setChecked(false);
}

void ColorToolbarWidget::tmrPick_Timer()
{
    const QPoint pos = QCursor::pos();
    if (pos == m_lastPos)
        return;
    m_lastPos = pos;
    QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        return;
    // grabWindow(0, ...) takes coordinates relative to the screen. With a screen at x = 1920, a
    // cursor at (2000, 100) reads the pixel at (80, 100). screenAt gives null for a point outside
    // every screen.
    const QPoint onScreen = pos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
    // A platform that will not show its screen leaves the colour as it was.
    if (pixel.isNull())
        return;
    setColor(pixel.pixelColor(0, 0));
}

void ColorToolbarWidget::mousePressEvent(QMouseEvent *event)
{
    // While picking, any press ends the pick and is consumed, so the click does not reach what
    // lies below. The colour stays at the last sample, and nothing is inserted.
    if (picking()) {
        StopScreenPick();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool ColorToolbarWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Palette moves and presses are consumed; a press on the palette with any button other than
    // the left one does nothing. Only a left press on the swatch inserts, though every press on it
    // is consumed. All other events pass on.
    if (watched == m_picColor) {
        if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            pickFromPalette(mouse->position().toPoint(), mouse->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                pickFromPalette(mouse->position().toPoint(), mouse->globalPosition().toPoint());
                insert();
            }
            return true;
        }
    } else if (watched == m_swatch && event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            insert();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
