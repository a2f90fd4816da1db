#pragma once
// While one lives, a layout that is built gets the smallest occupancy table instead of the
// settings' size (20 floors as shipped): for documents made only to be filled at once from a file
// or another document, which bring their own table.
namespace brn {

bool& LayoutZumFuellen();  // the switch, read by the layout's constructor

class ZumFuellen {
public:
    ZumFuellen() : m_bAlt(LayoutZumFuellen()) { LayoutZumFuellen() = true; }
    ~ZumFuellen() { LayoutZumFuellen() = m_bAlt; }
    ZumFuellen(const ZumFuellen&) = delete;
    ZumFuellen& operator=(const ZumFuellen&) = delete;

private:
    bool m_bAlt;
};

}  // namespace brn
