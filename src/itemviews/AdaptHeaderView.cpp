/*
 * Puts a minimum and a maximum on every header section, kept in two maps keyed by logical index,
 * and applies them on top of Qt's own section sizing. Size hints, contents sizes, plain drags and
 * the sectionResized handler all read the limits through the same getters and clamp with Bounded.
 * The mouse handlers share the pressed, hovered and dragged section: a press records the sizes,
 * moves compute from that record, and the release ends the drag. Saving parses the base class's
 * bytes and writes them again with the minimum map in place of one int; restoring checks all
 * parsed fields before the header is touched.
 */
#include "itemviews/AdaptHeaderView.h"

#include "itemviews/AdaptHeaderView_p.h"
#include "itemviews/HeaderViewParts_p.h"

#include <QtCore/QBitArray>
#include <QtCore/QDataStream>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>

#include <algorithm>
#include <utility>

namespace {
// The largest size a section can hold, and the limits of a section nobody set limits for.
constexpr int kMaxSectionSize = 1048575;
// Serves both as the value stored for the preset sections and as the fallback for a section that
// has no entry in the minimum map.
constexpr int kPresetMinimum = 30;
// Sections 0 to 19 get real entries in both maps. Later ones rely on the fallbacks in the getters,
// which matters in setMinimumSectionSize: there a missing maximum is treated differently from a
// stored one.
constexpr int kPresetSections = 20;
constexpr qint32 kStateMarker = 0xff;
constexpr qint32 kStateVersion = 0;

// The minimum wins when the limits cross: Bounded(50, 60, 40) gives 60. That can happen when a
// minimum stored as -1 resolves to a style size above the section's maximum.
int Bounded(int size, int minimum, int maximum)
{
    return std::max(minimum, std::min(maximum, size));
}

// One section item of the saved state: its size, the number of sections it stands for, their mode.
struct StateItem
{
    // The total for all sections of the span, not the size of one; ExpandAndCheck divides it.
    qint32 size = 0;
    qint32 span = 1;
    qint32 mode = 0;
};

// The saved state between the version and the end; the minimum sizes are either the header's
// map or the single int of the base class's state.
struct HeaderState
{
    qint32 orientation = 0;
    qint32 sortOrder = 0;
    qint32 sortSection = 0;
    bool sortShown = false;
    QVector<qint32> visualIndices;
    QVector<qint32> logicalIndices;
    QBitArray hidden;
    // Pairs of section number and size; ExpandAndCheck requires the number to be below the section
    // count.
    QVector<QPair<qint32, qint32>> hiddenSizes;
    qint32 length = 0;
    qint32 sectionCount = 0;
    // Five booleans carried through in stream order; nothing here looks at their values.
    bool flags[5] = {};
    qint32 stretchCount = 0;
    qint32 contentsCount = 0;
    qint32 defaultSize = 0;
    QMap<int, int> minimums;
    qint32 baseMinimum = 0;
    qint32 alignment = 0;
    qint32 globalMode = 0;
    QVector<StateItem> items;
    // The precision and the custom default are optional fields at the end of the state. The two
    // has-flags record which of them were read, so that WriteState emits exactly those.
    bool hasPrecision = false;
    qint32 precision = 0;
    bool hasCustomDefault = false;
    bool customDefault = false;
};

// Reads the state's fields; every count is checked against the bytes left before anything is
// allocated, so truncated or absurd bytes fail the stream instead.
class StateReader
{
public:
    // The stream reads a copy of the bytes.
    explicit StateReader(const QByteArray& bytes)
        : m_stream(bytes)
    {
    }

    bool Ok() const { return m_stream.status() == QDataStream::Ok; }
    QDataStream& Stream() { return m_stream; }

    // A count of elements of elementSize bytes each, or -1 when the bytes left cannot hold them.
    qint64 Count(int elementSize)
    {
        // The product is taken in 64 bits, so a huge count cannot wrap past the check. Five
        // elements of 4 bytes need 20 bytes left; with 19 the stream is marked corrupt. The -1
        // makes the callers' loops run zero times, and the bad status stays for the later Ok()
        // checks.
        quint32 count = 0;
        m_stream >> count;
        if (!Ok() || qint64(count) * elementSize > m_stream.device()->bytesAvailable()) {
            m_stream.setStatus(QDataStream::ReadCorruptData);
            return -1;
        }
        return count;
    }

    void Ints(QVector<qint32>& values)
    {
        const qint64 count = Count(4);
        for (qint64 i = 0; i < count; ++i) {
            qint32 value = 0;
            m_stream >> value;
            values.append(value);
        }
    }

    void Bits(QBitArray& bits)
    {
        // The count is in bits here, so Count() does not fit: it is rounded up to bytes, 9 bits
        // taking (9 + 7) / 8 = 2.
        quint32 count = 0;
        m_stream >> count;
        if (!Ok() || (qint64(count) + 7) / 8 > m_stream.device()->bytesAvailable()) {
            m_stream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        QByteArray bytes(int((qint64(count) + 7) / 8), '\0');
        m_stream.readRawData(bytes.data(), bytes.size());
        bits = QBitArray::fromBits(bytes.constData(), qsizetype(count));
    }

    void Pairs(QVector<QPair<qint32, qint32>>& pairs)
    {
        // Each pair is two 4-byte ints, the layout in which Qt streams a map or hash with int keys
        // and values.
        const qint64 count = Count(8);
        for (qint64 i = 0; i < count; ++i) {
            qint32 key = 0;
            qint32 value = 0;
            m_stream >> key >> value;
            pairs.append(qMakePair(key, value));
        }
    }

    void Items(QVector<StateItem>& items)
    {
        // An item is three 4-byte ints, hence 12 bytes.
        const qint64 count = Count(12);
        for (qint64 i = 0; i < count; ++i) {
            StateItem item;
            m_stream >> item.size >> item.span >> item.mode;
            items.append(item);
        }
    }

private:
    QDataStream m_stream;
};

// Fields 3 to 26; field 21 as the map when withMap, else as the base class's int.
bool ReadState(StateReader& reader, HeaderState& state, bool withMap)
{
    // The order of the reads is the format and must stay in step with WriteState. Errors are not
    // checked field by field, because the stream's status keeps the first failure until it is
    // looked at below.
    QDataStream& in = reader.Stream();
    in >> state.orientation >> state.sortOrder >> state.sortSection >> state.sortShown;
    reader.Ints(state.visualIndices);
    reader.Ints(state.logicalIndices);
    reader.Bits(state.hidden);
    reader.Pairs(state.hiddenSizes);
    in >> state.length >> state.sectionCount;
    for (bool& flag : state.flags)
        in >> flag;
    in >> state.stretchCount >> state.contentsCount >> state.defaultSize;
    // A map is streamed as a count followed by key and value pairs, so it is read through the
    // checked Pairs() rather than Qt's own operator. When a key comes twice, the later value
    // replaces the earlier one.
    if (withMap) {
        QVector<QPair<qint32, qint32>> minimums;
        reader.Pairs(minimums);
        for (const auto& entry : minimums)
            state.minimums.insert(entry.first, entry.second);
    } else {
        in >> state.baseMinimum;
    }
    in >> state.alignment >> state.globalMode;
    reader.Items(state.items);
    // Everything up to the items is required. A state that ends after this point is still
    // accepted, just without the trailing fields.
    if (!reader.Ok())
        return false;
    in >> state.precision;
    state.hasPrecision = reader.Ok();
    if (state.hasPrecision) {
        in >> state.customDefault;
        state.hasCustomDefault = reader.Ok();
    }
    return true;
}

// Counterpart of ReadState. With withMap false the result is laid out for the base class to
// restore; with it true it is this class's own format. Both begin with the marker and version,
// which ReadState expects its caller to have consumed.
void WriteState(QDataStream& out, const HeaderState& state, bool withMap)
{
    out << kStateMarker << kStateVersion;
    out << state.orientation << state.sortOrder << state.sortSection << state.sortShown;
    out << state.visualIndices << state.logicalIndices << state.hidden;
    // The count is written by hand as a quint32 so that the bytes match a streamed Qt container.
    out << quint32(state.hiddenSizes.size());
    for (const auto& entry : state.hiddenSizes)
        out << entry.first << entry.second;
    out << state.length << state.sectionCount;
    for (bool flag : state.flags)
        out << flag;
    out << state.stretchCount << state.contentsCount << state.defaultSize;
    if (withMap)
        out << state.minimums;
    else
        out << state.baseMinimum;
    out << state.alignment << state.globalMode;
    out << quint32(state.items.size());
    for (const StateItem& item : state.items)
        out << item.size << item.span << item.mode;
    // Written only when they were read. The custom default can be present only together with the
    // precision, so the fields cannot shift.
    if (state.hasPrecision)
        out << state.precision;
    if (state.hasCustomDefault)
        out << state.customDefault;
}

// Whether the fields describe a header that can be set up from them. The section items are
// expanded to one per section on the way.
bool ExpandAndCheck(HeaderState& state)
{
    if (state.orientation != Qt::Horizontal && state.orientation != Qt::Vertical)
        return false;
    if (state.length < 0)
        return false;
    QVector<StateItem> expanded;
    qint64 sum = 0;
    for (const StateItem& item : qAsConst(state.items)) {
        // An item standing for no sections adds nothing and is passed over; this also keeps the
        // division below away from zero.
        if (item.span <= 0)
            continue;
        // The 64-bit sum caps the number of expanded sections before anything is appended, so one
        // item with an enormous span cannot exhaust memory.
        if (item.size < 0 || item.mode < QHeaderView::Interactive || item.mode > QHeaderView::ResizeToContents
            || expanded.size() + qint64(item.span) > kMaxSectionSize)
            return false;
        // An item of size 300 and span 3 becomes three sections of 100. Size 100 and span 3 gives
        // 33 each, 99 in total, so a stored length of 100 then fails the comparison below.
        const StateItem one{item.size / item.span, 1, item.mode};
        for (qint32 i = 0; i < item.span; ++i)
            expanded.append(one);
        sum += qint64(one.size) * item.span;
    }
    if (sum != state.length)
        return false;
    // The count comes from the expanded items, and the checks that follow measure against it.
    const int count = expanded.size();
    // The indices are empty or a permutation and its inverse; hidden flags one per section.
    if (!state.visualIndices.isEmpty() || !state.logicalIndices.isEmpty()) {
        if (state.visualIndices.size() != count || state.logicalIndices.size() != count)
            return false;
        // With visual indices {1, 2, 0} the logical ones must be {2, 0, 1}: section 0 sits at
        // position 1, and position 1 names section 0. The range test has to come before the lookup
        // with at(). If every section passes, no two share a position.
        for (int logical = 0; logical < count; ++logical) {
            const qint32 visual = state.visualIndices.at(logical);
            if (visual < 0 || visual >= count || state.logicalIndices.at(visual) != logical)
                return false;
        }
    }
    if (!state.hidden.isEmpty() && state.hidden.size() != count)
        return false;
    for (const auto& entry : qAsConst(state.hiddenSizes)) {
        if (entry.first < 0 || entry.first >= count || entry.second < 0 || entry.second > kMaxSectionSize)
            return false;
    }
    // Only the values are checked, not the section numbers: the constructor stores minimums for 20
    // sections, so a header with fewer sections saves keys beyond its count.
    for (auto it = state.minimums.cbegin(); it != state.minimums.cend(); ++it) {
        if (it.value() < -1 || it.value() > kMaxSectionSize)
            return false;
    }
    state.items = expanded;
    return true;
}

} // namespace

CAdaptHeaderView::CAdaptHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , d(new CAdaptHeaderViewPrivate)
{
    // The base's single limits never cut; the per-section limits take their place.
    QHeaderView::setMinimumSectionSize(0);
    // The qualified name is needed because this class's two-argument overloads hide the base's
    // single-argument setters.
    QHeaderView::setMaximumSectionSize(kMaxSectionSize);
    // The first call finds no maximum and stores 30 there as well; the second replaces it with the
    // real upper limit.
    for (int section = 0; section < kPresetSections; ++section) {
        setMinimumSectionSize(section, kPresetMinimum);
        setMaximumSectionSize(section, kMaxSectionSize);
    }
    // Contents sizing happens inside the base class, so its result is caught through the signal
    // and corrected afterwards.
    connect(this, &QHeaderView::sectionResized, this, &CAdaptHeaderView::OnSectionResized);
}

// Defined here, where the private class's full definition is included; the unique_ptr in the
// header file needs it to delete the object.
CAdaptHeaderView::~CAdaptHeaderView() = default;

int CAdaptHeaderView::minimumSectionSize(int section) const
{
    const int stored = d->minimumSectionSizes.value(section, kPresetMinimum);
    if (stored != -1)
        return stored;
    // The least size a label needs with the style's margins.
    QStyleOptionHeader option;
    // Evaluated on every call, so a minimum of -1 follows later changes of font or style. With a
    // widest character of 20 and a margin of 4, a horizontal header answers 28 unless the
    // application's strut is wider.
    initStyleOption(&option);
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    const QSize strut = QApplication::globalStrut();
    const QFontMetrics metrics(font());
    if (orientation() == Qt::Horizontal)
        return std::max(strut.width(), metrics.maxWidth() + margins);
    return std::max(strut.height(), metrics.height() + margins);
}

void CAdaptHeaderView::setMinimumSectionSize(int section, int size)
{
    if (size < -1 || size > kMaxSectionSize)
        return;
    d->minimumSectionSizes.insert(section, size);
    // A section without a maximum of its own gets this one.
    const auto maximum = d->maximumSectionSizes.constFind(section);
    // Section 3 has a stored maximum, so a minimum of 50 leaves that alone. Section 25 has none,
    // so the same call stores 50 as its maximum too and pins it to 50 until setMaximumSectionSize
    // is called. A size of -1 may be stored here as well, and maximumSectionSize reads it as the
    // upper limit.
    if (maximum == d->maximumSectionSizes.cend() || size > maximumSectionSize(section))
        d->maximumSectionSizes.insert(section, size);
}

int CAdaptHeaderView::maximumSectionSize(int section) const
{
    // The -1 comes from setMinimumSectionSize, which copies its argument for a section without a
    // maximum.
    const int stored = d->maximumSectionSizes.value(section, kMaxSectionSize);
    return stored == -1 ? kMaxSectionSize : stored;
}

void CAdaptHeaderView::setMaximumSectionSize(int section, int size)
{
    if (size == -1) {
        d->maximumSectionSizes.insert(section, kMaxSectionSize);
        return;
    }
    if (size < 0 || size > kMaxSectionSize)
        return;
    // Compares with the resolved minimum, so a stored -1 whose style size exceeds the new maximum
    // is replaced by a fixed number and no longer follows the font.
    if (minimumSectionSize(section) > size)
        d->minimumSectionSizes.insert(section, size);
    d->maximumSectionSizes.insert(section, size);
}

int CAdaptHeaderView::sectionSizeHint(int logicalIndex) const
{
    const int hint = QHeaderView::sectionSizeHint(logicalIndex);
    // 0 for a hidden section, -1 for none.
    if (logicalIndex < 0 || logicalIndex >= count() || isSectionHidden(logicalIndex))
        return hint;
    // Reached only for visible sections; clamping the 0 of a hidden one would lift it to its
    // minimum.
    return Bounded(hint, minimumSectionSize(logicalIndex), maximumSectionSize(logicalIndex));
}

void CAdaptHeaderView::setStretchLastSection(bool stretch)
{
    if (stretch != stretchLastSection()) {
        QHeaderView::setStretchLastSection(stretch);
        return;
    }
    // During a drag, DragTo sets sizes from the record made at the press, so a resize made now
    // would be undone by the next move.
    if (d->dragSection != -1)
        return;
    if (stretch) {
        resizeSections();
        return;
    }
    // Searches backwards by position, since the last section may be hidden: with positions 0 to 4
    // and 4 hidden, the section at 3 is resized.
    for (int visual = count() - 1; visual >= 0; --visual) {
        const int logical = logicalIndex(visual);
        if (!isSectionHidden(logical)) {
            resizeSection(logical, defaultSectionSize());
            return;
        }
    }
}

QByteArray CAdaptHeaderView::saveState() const
{
    // The base writes the same fields with one int for the minimum; that int gives way to the map.
    StateReader reader(QHeaderView::saveState());
    qint32 marker = 0;
    qint32 version = 0;
    // Moves past the marker and version, since ReadState starts at the orientation.
    reader.Stream() >> marker >> version;
    HeaderState state;
    // An empty array stands for failure, and restoreState refuses it.
    if (!ReadState(reader, state, false))
        return QByteArray();
    state.minimums = d->minimumSectionSizes;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    WriteState(out, state, true);
    return bytes;
}

bool CAdaptHeaderView::restoreState(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    StateReader reader(bytes);
    qint32 marker = 0;
    qint32 version = 0;
    reader.Stream() >> marker >> version;
    if (!reader.Ok() || marker != kStateMarker || version != kStateVersion)
        return false;
    // Parsing and checking work on this local copy, so a refusal here leaves the header as it was.
    HeaderState state;
    if (!ReadState(reader, state, true) || !ExpandAndCheck(state))
        return false;
    // The base restores the checked fields with its single minimum left at zero.
    QByteArray forBase;
    QDataStream out(&forBase, QIODevice::WriteOnly);
    WriteState(out, state, false);
    // The minimums are in place before the base announces the sort indicator.
    const QMap<int, int> previous = std::exchange(d->minimumSectionSizes, state.minimums);
    // The maximums are not part of the state and stay as they are. Where a restored minimum lies
    // above one of them, Bounded lets the minimum win.
    if (QHeaderView::restoreState(forBase))
        return true;
    // The base refused the state, so the minimums swapped in above are taken back.
    d->minimumSectionSizes = previous;
    return false;
}

int CAdaptHeaderView::temp()
{
    return 1;
}

// The header keeps ownership; the pointer is valid only as long as the header lives.
CAdaptHeaderViewPrivate* CAdaptHeaderView::d_func()
{
    return d.get();
}

const CAdaptHeaderViewPrivate* CAdaptHeaderView::d_func() const
{
    return d.get();
}

void CAdaptHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    PaintHeaderSection(painter, rect, logicalIndex, true);
}

void CAdaptHeaderView::PaintHeaderSection(QPainter* painter, const QRect& rect, int logicalIndex,
                                          bool withLabel) const
{
    if (!rect.isValid() || !painter)
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    const QAbstractItemModel* model = this->model();
    const QItemSelectionModel* selection = selectionModel();
    const bool horizontal = orientation() == Qt::Horizontal;
    // Answers false for -1, so the neighbour lookups further down need no special case at either
    // end of the header.
    const auto selected = [&](int logical) {
        if (!highlightSections() || !selection || logical < 0)
            return false;
        return horizontal ? selection->isColumnSelected(logical, rootIndex())
                          : selection->isRowSelected(logical, rootIndex());
    };
    if (sectionsClickable()) {
        if (logicalIndex == d->hoveredSection)
            option.state |= QStyle::State_MouseOver;
        // The press look takes precedence: a pressed section does not get State_On and therefore
        // is not drawn bold below. Otherwise a single selected cell in the section sets State_On,
        // and a fully selected section gets State_Sunken on top.
        if (logicalIndex == d->pressedSection)
            option.state |= QStyle::State_Sunken;
        else if (highlightSections() && selection) {
            const bool intersects = horizontal ? selection->columnIntersectsSelection(logicalIndex, rootIndex())
                                               : selection->rowIntersectsSelection(logicalIndex, rootIndex());
            if (intersects)
                option.state |= QStyle::State_On;
            if (selected(logicalIndex))
                option.state |= QStyle::State_Sunken;
        }
    }
    // Qt's convention pairs ascending order with SortDown, odd as it reads.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        option.sortIndicator =
            sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    QFont font = this->font();
    if (model) {
        const QVariant alignment = model->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
        option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment();
        option.iconAlignment = Qt::AlignVCenter;
        if (withLabel) {
            option.text = model->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
            // The model may answer with an icon or a pixmap; the pixmap is tried when no icon
            // comes out.
            const QVariant decoration = model->headerData(logicalIndex, orientation(), Qt::DecorationRole);
            option.icon = qvariant_cast<QIcon>(decoration);
            if (option.icon.isNull())
                option.icon = QIcon(qvariant_cast<QPixmap>(decoration));
        }
        // canConvert also accepts a plain colour, which Qt turns into a brush.
        const QVariant foreground = model->headerData(logicalIndex, orientation(), Qt::ForegroundRole);
        if (foreground.canConvert<QBrush>())
            option.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(foreground));
        const QVariant background = model->headerData(logicalIndex, orientation(), Qt::BackgroundRole);
        if (background.canConvert<QBrush>()) {
            // Set for both roles, so the colour shows whether the style fills the section from
            // Button or from Window.
            option.palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(background));
            option.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(background));
        }
        const QVariant fontData = model->headerData(logicalIndex, orientation(), Qt::FontRole);
        if (fontData.isValid() && fontData.canConvert<QFont>())
            font = qvariant_cast<QFont>(fontData);
    }
    // Comes after the model's font has been taken, so the bold applies to that one too.
    if (option.state & QStyle::State_On)
        font.setBold(true);
    // First and last by position; the style hears of the far ends swapped when the library reads
    // right to left, whatever the widget's own direction.
    const int position = sectionPosition(logicalIndex);
    const int size = sectionSize(logicalIndex);
    // Sections of 100, 50 and 80 have a length of 230: the third starts at 150 and ends at 230, so
    // it is the last. The size test keeps a hidden section, whose size is 0, from counting as an
    // end.
    bool first = size > 0 && position == 0;
    bool last = size > 0 && position + size == length();
    const bool reverse = horizontal && isRightToLeft();
    if (TalvoGUIToolkit::HeaderViewParts::IsRightToLeftReading()) {
        // Swapping changes nothing when both are set, so a single section is still reported as
        // OnlyOneSection. This branch leaves reverse out of account; the other one relies on it
        // alone.
        if (first || last)
            std::swap(first, last);
        option.position = first && last ? QStyleOptionHeader::OnlyOneSection
            : first                     ? QStyleOptionHeader::Beginning
            : last                      ? QStyleOptionHeader::End
                                        : QStyleOptionHeader::Middle;
    } else {
        option.position = first && last ? QStyleOptionHeader::OnlyOneSection
            : first                     ? (reverse ? QStyleOptionHeader::End : QStyleOptionHeader::Beginning)
            : last                      ? (reverse ? QStyleOptionHeader::Beginning : QStyleOptionHeader::End)
                                        : QStyleOptionHeader::Middle;
    }
    const int visual = visualIndex(logicalIndex);
    // The parameter logicalIndex hides the method of that name, hence the qualified call.
    // Neighbours are taken by visual position, so moved sections are compared with what is drawn
    // beside them.
    bool previousSelected = selected(QHeaderView::logicalIndex(visual - 1));
    bool nextSelected = selected(visual + 1 < count() ? QHeaderView::logicalIndex(visual + 1) : -1);
    // In a mirrored header the previous section lies on the right, so the two trade places for the
    // style.
    if (reverse)
        std::swap(previousSelected, nextSelected);
    option.selectedPosition = previousSelected && nextSelected ? QStyleOptionHeader::NextAndPreviousAreSelected
        : previousSelected                                     ? QStyleOptionHeader::PreviousIsSelected
        : nextSelected                                         ? QStyleOptionHeader::NextIsSelected
                                                               : QStyleOptionHeader::NotAdjacent;
    // The caller's painter gets its own font back afterwards.
    painter->save();
    painter->setFont(font);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

QSize CAdaptHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    return BoundedSectionSize(logicalIndex, QHeaderView::sectionSizeFromContents(logicalIndex));
}

QSize CAdaptHeaderView::BoundedSectionSize(int logicalIndex, QSize size) const
{
    const int minimum = minimumSectionSize(logicalIndex);
    const int maximum = maximumSectionSize(logicalIndex);
    // Only the extent along the header is limited; the other one stays as the base computed it.
    if (orientation() == Qt::Horizontal)
        size.setWidth(Bounded(size.width(), minimum, maximum));
    else
        size.setHeight(Bounded(size.height(), minimum, maximum));
    return size;
}

int CAdaptHeaderView::HoveredSection() const
{
    return d->hoveredSection;
}

int CAdaptHeaderView::PressedSection() const
{
    return d->pressedSection;
}

void CAdaptHeaderView::UpdateHovered(int section)
{
    // The section left behind loses its hover look.
    if (d->hoveredSection != section && d->hoveredSection != -1)
        updateSection(d->hoveredSection);
    d->hoveredSection = section;
    // Repaints even when the section is the same as before.
    if (section != -1)
        updateSection(section);
}

void CAdaptHeaderView::mousePressEvent(QMouseEvent* event)
{
    d->pressedSection = logicalIndexAt(event->pos());
    if (d->pressedSection != -1)
        updateSection(d->pressedSection);
    // Only the left button can start a resize, while the pressed section is recorded for any
    // button.
    d->dragSection = event->button() == Qt::LeftButton ? ResizableEdgeAt(event->pos()) : -1;
    if (d->dragSection != -1) {
        d->dragStart = orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y();
        // Stored by visual position, not logical index; DragTo indexes the list the same way.
        d->dragSizes.clear();
        for (int visual = 0; visual < count(); ++visual)
            d->dragSizes.append(sectionSize(logicalIndex(visual)));
    }
    QHeaderView::mousePressEvent(event);
}

void CAdaptHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    UpdateHovered(logicalIndexAt(event->pos()));
    if (d->dragSection != -1 && (event->buttons() & Qt::LeftButton)) {
        DragTo(event->pos());
        // The base class does not see the moves of a drag, as it would resize the section by its
        // own rules at the same time.
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

void CAdaptHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the base handles the release, because that can emit signals such as
    // sectionClicked, and a slot calling setStretchLastSection should find no drag in progress.
    d->dragSection = -1;
    d->pressedSection = -1;
    QHeaderView::mouseReleaseEvent(event);
}

bool CAdaptHeaderView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Hover events arrive through the viewport and are still passed on to the base below.
        UpdateHovered(logicalIndexAt(static_cast<QHoverEvent*>(event)->pos()));
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        UpdateHovered(-1);
        break;
    default:
        break;
    }
    return QHeaderView::viewportEvent(event);
}

int CAdaptHeaderView::ResizableEdgeAt(const QPoint& pos) const
{
    const int along = orientation() == Qt::Horizontal ? pos.x() : pos.y();
    int visual = visualIndexAt(along);
    if (visual == -1)
        return -1;
    const int logical = logicalIndex(visual);
    const int start = sectionViewportPosition(logical);
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    // With a grip of 4 and a section from 100 to 150, positions below 104 belong to its start and
    // those above 146 to its end.
    bool atStart = along < start + grip;
    bool atEnd = along > start + sectionSize(logical) - grip;
    // In a mirrored header a section ends at its left side.
    if (orientation() == Qt::Horizontal && isRightToLeft())
        std::swap(atStart, atEnd);
    int edge = -1;
    // The end is tested first, so in a section too narrow for two separate grips the overlap
    // resizes the section itself.
    if (atEnd) {
        edge = logical;
    } else if (atStart) {
        // The edge between this section and the visible one before it belongs to the latter.
        while (--visual >= 0 && edge == -1) {
            if (!isSectionHidden(logicalIndex(visual)))
                edge = logicalIndex(visual);
        }
    }
    // At the start of the first visible section nothing lies before it, so the edge stays -1.
    return edge != -1 && sectionResizeMode(edge) == Interactive ? edge : -1;
}

void CAdaptHeaderView::DragTo(const QPoint& pos)
{
    const int visual = visualIndex(d->dragSection);
    // The header may have changed since the press; a section that is gone or lies beyond the
    // recorded sizes is left alone.
    if (visual < 0 || visual >= d->dragSizes.size())
        return;
    int distance = (orientation() == Qt::Horizontal ? pos.x() : pos.y()) - d->dragStart;
    if (orientation() == Qt::Horizontal && isRightToLeft())
        distance = -distance;
    // Measured from the size at the press, not the current one: a section of 100 grabbed at 200
    // and dragged to 250 becomes 150, however many moves came between.
    const int wanted = std::max(0, std::min(kMaxSectionSize, d->dragSizes.at(visual) + distance));
    if (!cascadingSectionResizes()) {
        resizeSection(d->dragSection,
                      Bounded(wanted, minimumSectionSize(d->dragSection), maximumSectionSize(d->dragSection)));
        return;
    }
    // Growing takes room from the sections after it, shrinking below the floor from those before
    // it, none of them below the dragged section's minimum; sizes start from the press each time,
    // so sections given up get their room back on the way back.
    const int floor = minimumSectionSize(d->dragSection);
    QVector<int> sizes = d->dragSizes;
    const int original = sizes.at(visual);
    int rest = 0;
    int step = 1;
    if (wanted >= original) {
        sizes[visual] = wanted;
        rest = wanted - original;
    } else {
        sizes[visual] = std::max(wanted, floor);
        // Negative or zero while the wanted size stays at or above the floor, in which case the
        // loop below does not run and no neighbour changes.
        rest = floor - wanted;
        step = -1;
    }
    for (int other = visual + step; rest > 0 && other >= 0 && other < sizes.size() && other < count();
         other += step) {
        const int logical = logicalIndex(other);
        // Sections that are hidden or not user-resizable are stepped over, and the search goes on
        // behind them.
        if (isSectionHidden(logical) || sectionResizeMode(logical) != Interactive)
            continue;
        // With a floor of 30 and sizes 100, 80 and 50, dragging the first to 170 needs 70: the
        // second gives 50, the third 20, leaving 170, 30 and 30. The inner max makes a section
        // already below the floor give nothing instead of growing.
        const int given = std::min(rest, std::max(0, sizes.at(other) - floor));
        sizes[other] -= given;
        rest -= given;
    }
    // Each resizeSection emits sectionResized, and a connected slot may delete this header; the
    // guard then ends the loop.
    const QPointer<CAdaptHeaderView> guard(this);
    const int total = std::min(int(sizes.size()), count());
    for (int other = 0; guard && other < total; ++other) {
        const int logical = logicalIndex(other);
        // Skipping unchanged sections avoids needless resizes on each mouse move.
        if (!isSectionHidden(logical) && sectionSize(logical) != sizes.at(other))
            resizeSection(logical, sizes.at(other));
    }
}

void CAdaptHeaderView::OnSectionResized(int logicalIndex, int, int newSize)
{
    // Contents sizing combines the view's hint with the header's; the limits bound the result.
    if (d->bounding || sectionResizeMode(logicalIndex) != ResizeToContents)
        return;
    // Contents asking for 500 with limits of 30 and 200 end at 200 through a second resize.
    const int bounded = Bounded(newSize, minimumSectionSize(logicalIndex), maximumSectionSize(logicalIndex));
    if (bounded == newSize)
        return;
    const QPointer<CAdaptHeaderView> guard(this);
    // The resize below emits sectionResized again and re-enters this method; the flag makes that
    // inner call return at once.
    d->bounding = true;
    resizeSection(logicalIndex, bounded);
    // If a slot deleted the header meanwhile, the private object went with it and must not be
    // written to.
    if (guard)
        d->bounding = false;
}
