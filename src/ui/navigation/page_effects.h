#pragma once

/// What leaving and entering each page does. Both run while `activePage` still names the page that is left.
namespace ui {

void ClosePage(int page);
void OpenPage(int page);

} // namespace ui
