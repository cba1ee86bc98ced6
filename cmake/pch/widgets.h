// SPDX-License-Identifier: MIT
// Qt's headers that the libraries on Qt Widgets include most, compiled once
// for all of them (KV_USE_PCH). Only headers from outside the tree.
#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
