// SPDX-License-Identifier: MIT
#pragma once

class QTextBrowser;

namespace kv {

// The help viewer as assistive technology sees it: a document named by its
// title, its text readable, its links objects of their own (named by their
// text, described by their target, followed by their action); moving to a
// link with Tab focuses that link, so a screen reader announces it.
void MakeAccessibleDocument(QTextBrowser *browser);

} // namespace kv
