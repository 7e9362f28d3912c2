#pragma once

// The presentation bodies of the file preview: a parsed deck as a list of
// slides, the item that draws one slide's shapes, pictures and text, the
// text outline of a deck without positions, and the pager over ready slide
// images of an exported presentation.

#include "core/list_model.h"
#include "pages/file_preview/presentation_outline.h"
#include "pages/file_preview/preview_rules.h"
#include "services/file_preview/pptx/pptx_deck.h"

#include <QQuickPaintedItem>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum::preview {

struct DeckSlideRow {
    int number = 0;
};

// The slides of a parsed deck, one row each.
class PptxDeckModel : public core::ListModel<DeckSlideRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the file preview")
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY stateChanged)

public:
    enum Roles { NumberRole = Qt::UserRole + 1, LabelRole };
    explicit PptxDeckModel(QObject *parent = nullptr);

    void setDeck(std::shared_ptr<const pptx::PptxDeck> deck);
    const pptx::PptxDeck *deck() const { return m_deck.get(); }
    qreal aspectRatio() const;

    QHash<int, QByteArray> roleNames() const override;
    QVariant roleData(const DeckSlideRow &row, int role) const;

private:
    std::shared_ptr<const pptx::PptxDeck> m_deck;
};

// Draws slide `index` (0-based) of the deck at the item's size.
class SlideCanvasItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::preview::PptxDeckModel *deck READ deck WRITE setDeck NOTIFY deckChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit SlideCanvasItem(QQuickItem *parent = nullptr);

    PptxDeckModel *deck() const { return m_deck; }
    void setDeck(PptxDeckModel *deck);
    int index() const { return m_index; }
    void setIndex(int index);

    void paint(QPainter *painter) override;
    // Draws one slide into a box of `size` pixels (for the item and for measurements).
    static void paintSlide(QPainter &painter, const pptx::PptxDeck &deck, const pptx::PptxSlide &slide,
                           const QSizeF &size);

Q_SIGNALS:
    void deckChanged();
    void indexChanged();

private:
    PptxDeckModel *m_deck = nullptr;
    int m_index = -1;
};

// The text outline: one row per slide.
class SlideOutlineModel : public core::ListModel<OutlineSlide> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the file preview")

public:
    enum Roles { LabelRole = Qt::UserRole + 1, TitleRole, BodyRole, EmptyRole };
    explicit SlideOutlineModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;
    QVariant roleData(const OutlineSlide &row, int role) const;
};

struct SlideImageRow {
    QString url;
    int index = 0;
};

// Ready slide images with the pager's place: the current slide, the mode
// (horizontal paging or a vertical list) and whether the thumbnail rail shows.
class SlidePagerModel : public core::ListModel<SlideImageRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the file preview")
    Q_PROPERTY(int current READ current NOTIFY stateChanged)
    Q_PROPERTY(bool vertical READ vertical NOTIFY stateChanged)
    Q_PROPERTY(bool showThumbnails READ showThumbnails NOTIFY stateChanged)
    Q_PROPERTY(QString counter READ counter NOTIFY stateChanged)
    Q_PROPERTY(QString modeTooltip READ modeTooltip NOTIFY stateChanged)

public:
    enum Roles { UrlRole = Qt::UserRole + 1, IndexRole };
    static constexpr int kVerticalStep = 360;
    explicit SlidePagerModel(QObject *parent = nullptr);

    void setSlides(const QStringList &urls);
    int current() const { return m_current; }
    bool vertical() const { return m_vertical; }
    bool showThumbnails() const { return m_showThumbnails; }
    QString counter() const;
    QString modeTooltip() const;

    // Goes to slide `index`, kept within the deck; the view moves there.
    Q_INVOKABLE void goTo(int index);
    Q_INVOKABLE void previous() { goTo(m_current - 1); }
    Q_INVOKABLE void next() { goTo(m_current + 1); }
    // A swipe of the horizontal deck landed on `index`.
    Q_INVOKABLE void landedOn(int index);
    Q_INVOKABLE void toggleMode();
    Q_INVOKABLE void toggleThumbnails();

    QHash<int, QByteArray> roleNames() const override;
    QVariant roleData(const SlideImageRow &row, int role) const;

Q_SIGNALS:
    // Move the shown deck to `index` (a page, or index x 360 px in the list).
    void moveRequested(int index);

private:
    int m_current = 0;
    bool m_vertical = false;
    bool m_showThumbnails = true;
};

} // namespace kestrum::preview
