#include "platform/xbase/CXBaseRelation.h"

#include <algorithm>
#include <string>

namespace brn {

int CXBaseRelation::Collect()
{
    m_recs.clear();
    m_pos = 0;
    if (!m_table.IsOpen()) return XB_ERR_RELATION;
    for (int rc = m_table.Top(); rc == XB_OK && !m_table.Eof(); rc = m_table.Skip(1))
        if (!m_query || m_query(m_table)) m_recs.push_back(m_table.RecNo());
    if (!m_sort.IsEmpty()) {
        const CXBaseKey::Bound key = m_sort.Bind(m_table.Fields());
        if (key.IsValid()) {
            struct Item { std::string text; double number; long rec; };
            std::vector<Item> items;
            items.reserve(m_recs.size());
            for (long rec : m_recs) {
                m_table.Go(rec);
                Item item {{}, 0.0, rec};
                const std::string_view bytes = m_table.RecordBytes();
                if (key.GetKind() == CXBaseKey::Kind::Number) item.number = key.Number(bytes);
                else item.text = key.Text(bytes);
                items.push_back(std::move(item));
            }
            const bool desc = m_sortDescending;
            std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
                int c = key.GetKind() == CXBaseKey::Kind::Number ? (a.number < b.number ? -1 : (b.number < a.number ? 1 : 0))
                                                                  : a.text.compare(b.text);
                return desc ? c > 0 : c < 0;
            });
            for (std::size_t i = 0; i < items.size(); ++i) m_recs[i] = items[i].rec;
        }
    }
    return 0;
}

int CXBaseRelation::PositionAt(long pos)
{
    if (pos < 0 || pos >= Count()) {
        m_pos = Count();
        // Leave the table at its end of file, as after the last record.
        m_table.Bottom();
        m_table.Skip(1);
        return XB_EOF;
    }
    m_pos = pos;
    m_table.Go(m_recs[static_cast<std::size_t>(pos)]);
    return XB_OK;
}

int CXBaseRelation::Top()
{
    const int rc = Collect();
    if (rc != 0) return rc;
    return PositionAt(0);
}

int CXBaseRelation::Bottom()
{
    if (!m_backward) return XB_ERR_RELATION;
    const int rc = Collect();
    if (rc != 0) return rc;
    return PositionAt(Count() - 1);
}

int CXBaseRelation::Skip(long count)
{
    if (!m_table.IsOpen()) return XB_ERR_RELATION;
    if (count < 0 && !m_backward) return XB_ERR_RELATION;
    const long target = m_pos + count;
    if (target < 0) {
        PositionAt(0);
        return Count() > 0 ? XB_BOF : XB_EOF;
    }
    return PositionAt(target);
}

}  // namespace brn
