// SPDX-License-Identifier: MIT
#pragma once

#include "platform/profile/inifile.h"
#include "platform/profile/profilemerge.h"
#include "platform/profile/storedproperty.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

class PlacementSource;

// Keeps a window's placement and a list of its control properties in a
// settings file, and raises OnSavePlacement / OnRestorePlacement after its
// own keys so that the window can keep keys of its own.
//
// Wiring, for the window that owns the storage:
//   show event, before the window's own show handler:   FormShowing()
//   close request, after the window's own handler:     FormCloseRequested(canClose)
//   destroy, before the window's own destroy handler:   FormDestroying()
// Errors of those three steps go to the error handler (SetOnError), which the
// window points at the application's error box; the close still goes on.
// Without a handler an error only goes to the log: the storage opens no
// window of its own.
class TFormStorage final
{
public:
    using TPlacementEvent = std::function<void(TFormStorage *sender)>;
    using TErrorHandler = std::function<void(const std::exception &error)>;

    explicit TFormStorage(PlacementSource &window);

    // While false, showing restores nothing and a close request saves nothing.
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    const QString &IniFileName() const { return m_iniFileName; }
    void SetIniFileName(const QString &fileName) { m_iniFileName = fileName; }
    // Empty: the section is the window's class name.
    const QString &IniSection() const { return m_iniSection; }
    void SetIniSection(const QString &section) { m_iniSection = section; }
    // The section actually used.
    QString SectionName() const;

    const std::vector<StoredProperty> &StoredProps() const { return m_storedProps; }
    void SetStoredProps(std::vector<StoredProperty> props) { m_storedProps = std::move(props); }
    // "Component.Property" of every stored property, in list order.
    QStringList StoredPropNames() const;

    void SetOnSavePlacement(TPlacementEvent handler) { m_onSavePlacement = std::move(handler); }
    void SetOnRestorePlacement(TPlacementEvent handler) { m_onRestorePlacement = std::move(handler); }
    void SetOnError(TErrorHandler handler) { m_onError = std::move(handler); }

    // A save has run since the last restore / a restore has run / the window
    // is being destroyed.
    bool Saved() const { return m_saved; }
    bool Restored() const { return m_restored; }
    bool Destroying() const { return m_destroying; }

    // Placement, "Visible", stored properties, then OnSavePlacement, all
    // into memory, then merged into the file as it is now, which they replace
    // at once (SaveMergedProfile, profilemerge.h): a value another program
    // changed since this one read or last saved the file stays the other's,
    // unless this program changed it too. Does nothing while active and not
    // yet restored. Throws EIniFileException when the file cannot be written;
    // it then stays as it was, whole.
    void SaveSettings();
    // Placement, stored properties, then OnRestorePlacement.
    void RestoreSettings();

    // The file that a save or a restore is working on: the window's own
    // handlers of OnSavePlacement and OnRestorePlacement write and read
    // their keys through it, so that they join the one replacement of the
    // save. Outside those two, the file itself.
    TIniFile &IniFile();

    void FormShowing();
    void FormCloseRequested(bool canClose);
    void FormDestroying();

private:
    std::vector<IniWrite> recordSave();
    void savePlacement(TIniFile &ini);
    void restorePlacement(const TIniFile &ini);
    void saveProperties(TIniFile &ini);
    void restoreProperties(const TIniFile &ini);
    QString sizeText() const;
    void report(const std::exception &error) const;

    PlacementSource &m_window;
    bool m_active = false;
    QString m_iniFileName;
    QString m_iniSection;
    std::vector<StoredProperty> m_storedProps;
    TPlacementEvent m_onSavePlacement;
    TPlacementEvent m_onRestorePlacement;
    TErrorHandler m_onError;
    std::optional<TIniFile> m_iniFile;
    std::optional<ProfileMergeBase> m_base;
    bool m_saved = false;
    bool m_restored = false;
    bool m_destroying = false;
};

} // namespace kv
