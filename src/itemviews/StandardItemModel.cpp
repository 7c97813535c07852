/*
 * Redirects reads of a cell to another column or role, colours keyword matches and reports cleared
 * roles on top of Qt's item storage. data consults the key mapping, whereas setData writes to the
 * index it is given. The static functions order strings: StringCompareByPos walks both texts in
 * step and calls AcquireNumber where both have a digit, while CustomStringCompare settles on the
 * positions or leaves it to NaturalCompare.
 */
#include "itemviews/StandardItemModel.h"

#include "itemviews/ModelHeaderData_p.h"
#include "itemviews/NaturalOrder_p.h"
#include "itemviews/StandardItem.h"

#include <QtCore/QPointer>
#include <QtCore/QRegExp>

namespace TalvoGUIToolkit {

namespace {

// Limited to 0 to 9, so StringCompareByPos treats digits of other scripts as ordinary characters.
bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

CStandardItemModel::CStandardItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
    // The model owns the prototype and clones it when it has to create an item itself, as when
    // data is set on an empty cell.
    setItemPrototype(new CStandardItem);
}

CStandardItemModel::~CStandardItemModel() = default;

QVariant CStandardItemModel::data(const QModelIndex& index, int role) const
{
    QModelIndex source = index;
    int sourceRole = role;
    int targetColumn = 0;
    int targetRole = 0;
    if (GetMapping(index.column(), role, targetColumn, targetRole)) {
        source = this->index(index.row(), targetColumn, index.parent());
        sourceRole = targetRole;
    }
    // The test uses the requested index, not the mapped one, and a match overrides any stored
    // foreground.
    if (role == Qt::ForegroundRole) {
        const QVariant highlight = KeywordHighlight(*this, index);
        if (highlight.isValid())
            return highlight;
    }
    return QStandardItemModel::data(source, sourceRole);
}

bool CStandardItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A slot of dataChanged may delete this model.
    const QPointer<CStandardItemModel> guard(this);
    const bool result = QStandardItemModel::setData(index, value, role);
    if (guard && !value.isValid())
        Q_EMIT SignalRemoveKeyRole(index, role);
    return result;
}

bool CStandardItemModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    return QStandardItemModel::setHeaderData(section, orientation, StoredHeaderValue(orientation, role, value), role);
}

void CStandardItemModel::OnRemoveAllRows()
{
    removeRows(0, rowCount());
}

bool CStandardItemModel::CustomStringCompare(const QString& a, const QString& b, int posA, int posB)
{
    if (posA != posB)
        return posA < posB;
    return NaturalCompare(a, b) < 0;
}

bool CStandardItemModel::StringCompareByPos(const QString& a, const QString& b, int posA, int posB, int end)
{
    // A negative position counts as one that has run out.
    while (posA != end && posB != end && posA >= 0 && posB >= 0 && posA < a.length() && posB < b.length()) {
        const QChar charA = a.at(posA);
        const QChar charB = b.at(posB);
        if (IsAsciiDigit(charA) && IsAsciiDigit(charB)) {
            int numberA = 0;
            int lengthA = 0;
            int numberB = 0;
            int lengthB = 0;
            // Both positions stand on a digit, so each run starts right there and is at least one
            // long, which keeps the loop advancing. From position 0, a10 and a9 share the a, then
            // 10 against 9 returns false.
            AcquireNumber(a, posA, numberA, lengthA);
            AcquireNumber(b, posB, numberB, lengthB);
            if (numberA != numberB)
                return numberA < numberB;
            if (lengthA != lengthB)
                return lengthA > lengthB;
            posA += lengthA;
            posB += lengthB;
        } else if (charA == charB) {
            ++posA;
            ++posB;
        } else {
            return QString::localeAwareCompare(QString(charA), QString(charB)) < 0;
        }
    }
    // From position 0, ab and abc agree until ab runs out, and lengths 2 and 3 put ab first;
    // identical strings give false, as a strict order needs.
    return a.length() < b.length();
}

void CStandardItemModel::AcquireNumber(const QString& text, int pos, int& number, int& length)
{
    // QRegExp counts a negative offset from the end; the search starts at the text's start instead.
    QRegExp digits(QStringLiteral("\\d+"));
    if (digits.indexIn(text, qMax(pos, 0)) < 0)
        return;
    number = digits.cap(0).toInt();
    length = digits.matchedLength();
}

} // namespace TalvoGUIToolkit
