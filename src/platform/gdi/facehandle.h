// SPDX-License-Identifier: MIT
#pragma once

#include <QHashFunctions>
#include <QtGlobal>

namespace kv {

class TFace;

// A face of the face registry (faceregistry.h), held by value: by fonts,
// font choices and every cache of what is derived from a face. The registry
// owns the face; a handle only names it. When the registry forgets the face
// (its file changed), every handle to it turns stale: get() gives null, and
// -> an empty face that has no glyphs and draws nothing, so code holding a
// stale handle measures and draws nothing rather than reading freed memory.
// A handle is never handed out twice, not even when the registry reuses the
// place of a forgotten face.
class TFaceHandle final
{
public:
    TFaceHandle() = default;

    // Names no face at all (a catalogue without faces).
    bool isNull() const { return m_serial == 0; }
    // Named a face that the registry has forgotten since.
    bool isStale() const;
    // The face; null for a null or stale handle.
    TFace *get() const;
    explicit operator bool() const { return get() != nullptr; }
    // The face, or the registry's empty face for a null or stale handle.
    TFace *operator->() const;
    TFace &operator*() const { return *operator->(); }

    friend bool operator==(const TFaceHandle &, const TFaceHandle &) = default;
    friend size_t qHash(const TFaceHandle &handle, size_t seed = 0)
    {
        return qHashMulti(seed, handle.m_slot, handle.m_serial);
    }

private:
    friend class TFaceRegistry;
    TFaceHandle(quint32 slot, quint32 serial) : m_slot(slot), m_serial(serial) {}

    quint32 m_slot = 0;   // the registry's place of the face
    quint32 m_serial = 0; // which face held that place; 0 for none
};

} // namespace kv
