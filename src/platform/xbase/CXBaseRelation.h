#pragma once
// A filtered and sorted view of one table: the query is a C++ predicate on the current record and
// the sort order a CXBaseKey, so no text typed by a user can change what a query does.
// Top collects the matching records; Skip walks them and moves the table along.
#include <functional>
#include <vector>

#include "platform/xbase/CXBaseKey.h"
#include "platform/xbase/CXBaseTable.h"

namespace brn {

inline constexpr int XB_ERR_RELATION = -940;  // backwards skip not enabled, or table closed

class CXBaseRelation {
public:
    // Reads the table's current record (through its columns or the table) and answers whether it
    // belongs to the result.
    using Query = std::function<bool(const CXBaseTable&)>;

    explicit CXBaseRelation(CXBaseTable& table) : m_table(table) {}

    // An empty query takes every record; an empty key keeps the order of the selected tag.
    void SetQuery(Query query) { m_query = std::move(query); }
    void SetSort(CXBaseKey key, bool descending = false) { m_sort = std::move(key); m_sortDescending = descending; }
    void ClearSort() { m_sort = CXBaseKey(); }
    void EnableBackward(bool on) { m_backward = on; }

    // 0 and the table on the first match, XB_EOF when nothing matches (the table at end of file).
    int Top();
    int Bottom();
    // 0 while records follow, XB_EOF after the last one, XB_BOF before the first.
    int Skip(long count = 1);
    // Matches found by the last Top or Bottom.
    long Count() const { return static_cast<long>(m_recs.size()); }

private:
    int Collect();
    int PositionAt(long pos);

    CXBaseTable& m_table;
    Query m_query;
    CXBaseKey m_sort;
    bool m_sortDescending = false;
    bool m_backward = false;
    std::vector<long> m_recs;
    long m_pos = 0;
};

}  // namespace brn
