#pragma once

#include "form1_layout.h"
#include "form_controls.h"

#include <QMetaObject>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QTabWidget;
class QWidget;

namespace bindsmith {

class ListModels;

// Makes the widgets of a table of controls: each control with its face,
// colours, place and the label beside it, inside the parent the table names
// ("Form1" is `client`). Every control and label goes into `controls` under
// its name. Key boxes carrying the same list share one item model, owned by
// `client`.
//
// What stands outside the notebook and the page shown first are made at once.
// Every other page is made the first time it is shown, or one of its controls
// is asked for through `controls`, or makeNextPage() gets to it: start-up
// waits only for what the player sees. However late a page comes, the window's
// focus chain follows the table (which lists each page's controls in tab
// order), and `made` learns of each of its controls and labels once the whole
// page stands.
class FormBuilder final {
public:
    using Made = std::function<void(std::string_view name, QWidget& widget)>;

    FormBuilder(std::span<const form1::FormItem> items, QWidget& client, FormControls& controls,
                Made made);
    ~FormBuilder();
    FormBuilder(const FormBuilder&) = delete;
    FormBuilder& operator=(const FormBuilder&) = delete;

    // Makes everything outside the notebook's pages, every page's own widget
    // and the controls of page `firstPage`, which the notebook then shows.
    void buildFirst(int firstPage);
    // Makes the controls of a page, unless they are made already.
    void buildPage(int page);
    // Makes the first page not made yet; false when none was left.
    bool buildNextPage();
    bool isPageBuilt(int page) const;

private:
    QWidget* buildItem(const form1::FormItem& item);
    void tellMade(const std::vector<const form1::FormItem*>& items);
    void followTableInFocusChain();

    std::span<const form1::FormItem> m_items;
    FormControls& m_controls;
    Made m_made;
    std::unique_ptr<ListModels> m_lists;
    std::map<std::string_view, int> m_pageOf;
    std::map<std::string_view, QWidget*> m_widgets; // every widget made, by name
    QTabWidget* m_notebook = nullptr;
    std::vector<bool> m_pageBuilt;
    QMetaObject::Connection m_pageShown;
};

} // namespace bindsmith
