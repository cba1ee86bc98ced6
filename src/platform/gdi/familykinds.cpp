// SPDX-License-Identifier: MIT
#include "platform/gdi/familykinds.h"

#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontfile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace kv {

namespace {

// Finds the design kind of each family in a catalogue without holding up the caller. of() returns
// the kinds if they are there; otherwise it queues the callback and, unless a read is under way,
// starts one on a pool thread. That thread stores the result in the shared State under its mutex,
// then posts deliver() to the application's thread, which runs the callbacks. State holds one
// catalogue's results, and asking of() about another discards them.
struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> ready;
};

// One catalogue at a time: the one the window lists.
struct State
{
    // Guards the fields below, which the pool thread and the callers share.
    std::mutex mutex;
    // Compared by address only, never followed.
    const TFaceCatalogue *catalogue = nullptr;
    // Weak, so that the state does not keep a catalogue alive; once expired, the address above
    // proves nothing.
    std::weak_ptr<const TFaceCatalogue> alive;
    TFamilyKinds::Kinds kinds;
    bool reading = false;
    std::vector<Waiting> waiting;
};

State &state()
{
    static State instance;
    return instance;
}

// On the main thread: the kinds are there.
void deliver(const TFaceCatalogue *catalogue)
{
    std::vector<Waiting> waiting;
    {
        State &s = state();
        const std::lock_guard lock(s.mutex);
        if (s.catalogue != catalogue)
            return;
        // Taken out under the lock but run after it is released: a callback may call of() or
        // known(), which lock the same mutex and would deadlock.
        waiting.swap(s.waiting);
    }
    for (const Waiting &w : waiting) {
        // A context that was destroyed, or null from the start, gets no call.
        if (w.context && w.ready)
            w.ready();
    }
}

} // namespace

int TFamilyKinds::representativeFace(const TFaceCatalogue &catalogue, int familyIndex)
{
    const auto &families = catalogue.families();
    if (familyIndex < 0 || size_t(familyIndex) >= families.size() ||
        families[size_t(familyIndex)].faces.empty())
        return -1;
    int best = -1;
    int bestDistance = 0;
    for (int faceIndex : families[size_t(familyIndex)].faces) {
        const TFaceInfo &face = catalogue.faces()[size_t(faceIndex)];
        // Any upright face beats any slanted one: an upright of weight 700 scores 300, an italic
        // of weight 400 scores 10000. On a tie the face listed first stays, and a family with only
        // slanted faces still gets one.
        const int distance = (face.slant > 0 ? 10000 : 0) + std::abs(face.weight - 400);
        if (best < 0 || distance < bestDistance) {
            best = faceIndex;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<TDesignKind> TFamilyKinds::read(const TFaceCatalogue &catalogue)
{
    const auto &families = catalogue.families();
    // One entry per family, in the same order, so a family without faces keeps its place as
    // Unknown.
    std::vector<TDesignKind> out(families.size(), TDesignKind::Unknown);
    for (size_t f = 0; f < families.size(); ++f) {
        const int faceIndex = representativeFace(catalogue, int(f));
        if (faceIndex < 0)
            continue;
        const TFaceInfo &face = catalogue.faces()[size_t(faceIndex)];
        TFontClass fontClass;
        if (const auto file = TFontFile::open(face.file))
            fontClass = ReadFontClass(*file, face.index);
        // Reached even when the file did not open; the family's symbol flag can then still decide.
        out[f] = DesignKindOf(fontClass, families[f].symbol);
    }
    return out;
}

TFamilyKinds::Kinds TFamilyKinds::known(const std::shared_ptr<const TFaceCatalogue> &catalogue)
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    return s.catalogue == catalogue.get() && !s.alive.expired() ? s.kinds : nullptr;
}

TFamilyKinds::Kinds TFamilyKinds::of(const std::shared_ptr<const TFaceCatalogue> &catalogue, QObject *context,
                                     std::function<void()> ready)
{
    if (!catalogue)
        return std::make_shared<const std::vector<TDesignKind>>();
    State &s = state();
    const std::lock_guard lock(s.mutex);
    // A catalogue at the address of one gone is another catalogue.
    if (s.catalogue != catalogue.get() || s.alive.expired()) {
        s.catalogue = catalogue.get();
        s.alive = catalogue;
        s.kinds.reset();
        s.reading = false;
        // Callbacks waiting for the former catalogue are dropped without being run.
        s.waiting.clear();
    }
    if (s.kinds)
        return s.kinds;
    // One call back per context: the last one asked for.
    auto same = std::find_if(s.waiting.begin(), s.waiting.end(),
                             [&](const Waiting &w) { return w.context == context; });
    if (same != s.waiting.end())
        same->ready = std::move(ready);
    else
        s.waiting.push_back(Waiting{context, std::move(ready)});
    if (s.reading)
        return nullptr;
    s.reading = true;
    // The captured shared pointer keeps the catalogue alive during the read, so its address cannot
    // pass to another one before the comparison below.
    QThreadPool::globalInstance()->start([catalogue] {
        auto kinds = std::make_shared<const std::vector<TDesignKind>>(read(*catalogue));
        {
            State &st = state();
            const std::lock_guard guard(st.mutex);
            // Another catalogue was asked about meanwhile: this result must not be stored as its
            // kinds.
            if (st.catalogue != catalogue.get())
                return;
            // Stored before deliver() is posted, so a callback that asks again finds the kinds.
            st.kinds = std::move(kinds);
            st.reading = false;
        }
        // The application outlives the pool's threads (it waits for them).
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [c = catalogue.get()] { deliver(c); }, Qt::QueuedConnection);
    });
    return nullptr;
}

} // namespace kv
