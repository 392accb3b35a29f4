/*
 * Matches old and new rows by index alone: surplus rows leave at the tail, differing ones are
 * rewritten in place, and extra ones join at the tail.
 */
#include "engine/Rows.h"

void Rows::Set(const QList<QVariantMap>& rows) {
    const int before = rowCount();
    const int after = static_cast<int>(rows.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        rows_.resize(after);
        endRemoveRows();
    }
    for (int i = 0; i < std::min(before, after); ++i) {
        if (rows_[i] == rows[i])
            continue;
        rows_[i] = rows[i];
        Q_EMIT dataChanged(index(i), index(i));
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        // The first `before` rows already equal the new ones, so this only adds the tail; growing
        // from 2 rows to 5 announces 2 to 4.
        rows_ = rows;
        endInsertRows();
    }
    if (after != before)
        Q_EMIT countChanged();
}

int Rows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant Rows::data(const QModelIndex& index, int /*role*/) const {
    return rows_.value(index.row());
}

QHash<int, QByteArray> Rows::roleNames() const {
    return {{Qt::UserRole, "row"}};
}
