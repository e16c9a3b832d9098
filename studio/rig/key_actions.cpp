// The controller's actions and key map by name, read from its tables.
#include "studio/rig/key_actions.h"
#include "app/TfrmMain.h"

namespace studio {

// Turns the controller's action and key tables into lists that carry actions by name. Each list is
// built on the first call and returned by reference from then on; the key map's actions are looked
// up in the same table that gives the list of actions.
const std::vector<KeyActionInfo> &keyActions()
{
    static const std::vector<KeyActionInfo> actions = [] {
        std::vector<KeyActionInfo> a;
        for (const KeyAction &row : TfrmMain::KeyActions)
            a.push_back({row.name, row.does});
        return a;
    }();
    return actions;
}

const QStringList &keyActionNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const KeyActionInfo &a : keyActions())
            n << a.name;
        return n;
    }();
    return names;
}

const std::vector<KeyBinding> &builtInKeyMap()
{
    static const std::vector<KeyBinding> rows = [] {
        std::vector<KeyBinding> map;
        for (const KeyRow &row : TfrmMain::builtInKeys()) {
            const auto action = std::find_if(TfrmMain::KeyActions.begin(), TfrmMain::KeyActions.end(),
                                             [&](const KeyAction &a) { return a.action == row.action; });
            // An action missing from the table has no name to copy, so this throws before end() is
            // dereferenced. The static then stays unset, and the next call tries again.
            if (action == TfrmMain::KeyActions.end())
                throw std::logic_error("a row of the device's key map runs an action without a name");
            map.push_back({row.states, row.displays, row.key, action->name});
        }
        return map;
    }();
    return rows;
}

} // namespace studio
