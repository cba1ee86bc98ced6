// SPDX-License-Identifier: MIT
// Qt's headers that the text engine includes most, compiled once for it
// (KV_USE_PCH). Only headers from outside the tree.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
