// SPDX-License-Identifier: MIT
#include "platform/gdi/faceregistry.h"

#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"

#include <algorithm>
#include <type_traits>

namespace kv {

// Keeps the opened faces in slots and hands out handles that name a slot and a serial. openIn
// looks a key up in one of two maps, by file and index or by those plus coordinates, and opens the
// face or opens it afresh; forget sweeps both maps. Separately, the faces that hold loaded state
// form a linked list by last use, which touch reorders and trims and unlinkLoaded shortens.
// m_generation ties these to the glyph and line caches, which are given its present value whenever
// they are fetched.
size_t TFaceRegistry::FileKeyHash::operator()(const std::pair<QByteArray, int> &key) const
{
    return size_t(qHashMulti(0, key.first, key.second));
}

size_t TFaceRegistry::InstanceKeyHash::operator()(const InstanceKey &key) const
{
    return size_t(qHashMulti(0, key.face.first, key.face.second, key.variations));
}

TFaceRegistry &TFaceRegistry::instance()
{
    static TFaceRegistry registry;
    return registry;
}

TFaceRegistry::TFaceRegistry() : m_empty(new TFace) {}

// Every face goes with the registry, and the list of loaded faces with them.
TFaceRegistry::~TFaceRegistry() = default;

TFaceHandle TFaceRegistry::open(const TFaceInfo &info)
{
    return openIn(m_byFile, std::make_pair(info.file, info.index), info, {});
}

TFaceHandle TFaceRegistry::open(const TFaceInfo &info, const TVariations &variations)
{
    if (variations.empty())
        return open(info);
    return openIn(m_instances, InstanceKey{std::make_pair(info.file, info.index), variations}, info,
                  variations);
}

template <typename Map, typename Key>
TFaceHandle TFaceRegistry::openIn(Map &map, Key &&key, const TFaceInfo &info, const TVariations &variations)
{
    auto it = map.find(key);
    if (it != map.end()) {
        // The same version of the file: the face opened before.
        const quint32 slot = it->second;
        if (m_slots[slot].face->isStillFile(info.file))
            return TFaceHandle(slot, m_slots[slot].serial);
        // The slot number was copied out above because erasing ends the iterator. close() puts the
        // slot last in m_freeSlots, where the code below takes it up again under a new serial, so
        // old handles go stale.
        map.erase(it);
        close(slot);
        ++m_generation;
    }
    std::unique_ptr<TFace> face(new TFace);
    face->openFile(info, variations);
    // A face that did not load still gets a slot, a map entry and a handle; it only stays out of
    // the list of loaded faces.
    if (face->isLoaded())
        face->touch();
    quint32 slot = 0;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = quint32(m_slots.size());
        m_slots.emplace_back();
    }
    m_slots[slot].face = std::move(face);
    m_slots[slot].serial = m_nextSerial++;
    map.emplace(std::forward<Key>(key), slot);
    return TFaceHandle(slot, m_slots[slot].serial);
}

// The serial tells the tenants of a slot apart: a handle for slot 3, serial 7 finds nothing once
// slot 3 was closed and filled again with serial 12. Serial 0 marks a null handle.
TFace *TFaceRegistry::find(const TFaceHandle &handle) const
{
    if (handle.m_serial == 0 || handle.m_slot >= m_slots.size())
        return nullptr;
    const Slot &slot = m_slots[handle.m_slot];
    return slot.serial == handle.m_serial ? slot.face.get() : nullptr;
}

void TFaceRegistry::close(quint32 slot)
{
    // Must come before the reset, or the neighbours in the list would point at a freed face. The
    // map entry is the caller's to erase.
    unlinkLoaded(*m_slots[slot].face);
    m_slots[slot].face.reset();
    m_slots[slot].serial = 0;
    m_freeSlots.push_back(slot);
}

template <typename Map> int TFaceRegistry::forgetIn(Map &map)
{
    const auto fileOf = [](const auto &key) -> const QByteArray & {
        if constexpr (std::is_same_v<std::decay_t<decltype(key)>, InstanceKey>)
            return key.face.first;
        else
            return key.first;
    };
    int count = 0;
    for (auto it = map.begin(); it != map.end();) {
        const TFace &face = *m_slots[it->second].face;
        // Failed reads close a face even when its file is unchanged, so that the next open()
        // starts anew.
        if (face.isStillFile(fileOf(it->first)) && !face.readsFailed()) {
            ++it;
            continue;
        }
        close(it->second);
        it = map.erase(it);
        ++count;
    }
    return count;
}

int TFaceRegistry::forget(TForget what)
{
    const int count = forgetIn(m_byFile) + forgetIn(m_instances);
    // The generation moves once per call, however many faces were closed. With ChangedFiles and
    // nothing closed it stays, and the caches keep what they hold.
    if (count > 0 || what == TForget::CatalogueRefilled)
        ++m_generation;
    return count;
}

int TFaceRegistry::faceCount() const
{
    int count = 0;
    for (const Slot &slot : m_slots)
        count += slot.face ? 1 : 0;
    return count;
}

TGlyphCache &TFaceRegistry::glyphCache()
{
    m_glyphs.keepFor(m_generation);
    return m_glyphs;
}

TShapedLines &TFaceRegistry::shapedLines()
{
    m_lines.keepFor(m_generation);
    return m_lines;
}

int TFaceRegistry::letGoOfAllBut(int keep)
{
    int done = 0;
    // Relies on unload() taking the face off the list through unlinkLoaded, which moves m_oldest
    // on and lowers the count. A negative keep counts as 0.
    while (m_loadedCount > std::max(0, keep) && m_oldest) {
        m_oldest->unload();
        ++done;
    }
    return done;
}

void TFaceRegistry::touch(TFace &face)
{
    if (m_newest == &face)
        return;
    // A face is in the list if it has a neighbour or is the oldest; the second test is needed for
    // a list of one.
    if (face.m_older || face.m_newer || m_oldest == &face) {
        // Out of its place...
        if (face.m_older)
            face.m_older->m_newer = face.m_newer;
        else
            m_oldest = face.m_newer;
        face.m_newer->m_older = face.m_older; // not the newest, so it has a newer one
    } else {
        ++m_loadedCount;
    }
    // ... to the front.
    face.m_older = m_newest;
    face.m_newer = nullptr;
    if (m_newest)
        m_newest->m_newer = &face;
    m_newest = &face;
    if (!m_oldest)
        m_oldest = &face;
    // The 257th loaded face pushes out the one used longest ago, but never the face just touched.
    while (m_loadedCount > kLoadedFaces && m_oldest != &face)
        m_oldest->unload();
}

void TFaceRegistry::unlinkLoaded(TFace &face)
{
    // Not in the list, so there is nothing to undo; close() can therefore call this for a face
    // without loaded state.
    if (!face.m_older && !face.m_newer && m_oldest != &face)
        return;
    if (face.m_older)
        face.m_older->m_newer = face.m_newer;
    else
        m_oldest = face.m_newer;
    if (face.m_newer)
        face.m_newer->m_older = face.m_older;
    else
        m_newest = face.m_older;
    face.m_older = nullptr;
    face.m_newer = nullptr;
    --m_loadedCount;
}

bool TFaceHandle::isStale() const
{
    // A null handle is not stale: only one that once named a face can be.
    return m_serial != 0 && !TFaceRegistry::instance().find(*this);
}

TFace *TFaceHandle::get() const
{
    return TFaceRegistry::instance().find(*this);
}

TFace *TFaceHandle::operator->() const
{
    TFaceRegistry &registry = TFaceRegistry::instance();
    TFace *face = registry.find(*this);
    // Callers can use the arrow without a null check, since the empty face stands in; get()
    // returns null in the same case.
    return face ? face : &registry.emptyFace();
}

} // namespace kv
