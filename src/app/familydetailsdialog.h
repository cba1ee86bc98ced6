// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/familydetails.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kv {

// The details of one family: its faces (style, weight, slant, width) and,
// for the face selected, file, format, version, licence, kind and the
// languages fontconfig reports. Modal, sized to its content; Escape closes.
class TFamilyDetailsDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit TFamilyDetailsDialog(const QString &family, QWidget *parent = nullptr);

    QTreeWidget *FaceList = nullptr;
    QLabel *FileLabel = nullptr;
    QLabel *FormatLabel = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *LicenceLabel = nullptr;
    QLabel *KindLabel = nullptr;
    QLabel *LanguagesLabel = nullptr;
    QPushButton *FolderBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

    const std::vector<TFaceDetails> &faces() const { return m_faces; }
    // Shows the face of this row of FaceList below the list.
    void showFace(int row);
    // Opens the folder of the selected face's file in the file manager.
    void FolderBtnClick();

    // The texts of the face list's columns.
    static QString weightText(int weight);
    static QString slantText(int slant);
    static QString widthText(int width);

private:
    std::vector<TFaceDetails> m_faces;
};

// Shows the dialog for this family and returns when it is closed.
void ShowFamilyDetails(QWidget *parent, const QString &family);

} // namespace kv
