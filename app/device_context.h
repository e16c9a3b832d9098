// A device's context: the platform's, and the values the device keeps for the whole run of the program.
#pragma once

#include "controller/key_table.h"
#include "model/design.h"
#include "platform/context.h"

#include <memory>
#include <optional>
#include <vector>

class DesignTranslator;

// One for each start of the program: `harlonpell` builds one, a host as many
// as it starts devices. Nothing in it outlives the start it stands for.
struct DeviceContext : platform::Context {
    DeviceContext();
    ~DeviceContext() override;

    // The look, colours and wording the window is built with and shows: the
    // built-in design unless a host gives another before building the window.
    // Its texts become the context's translator.
    void setDesign(const Design &design);
    const Design &design() const { return m_design ? *m_design : builtInDesign(); }

    // The key map the window dispatches by: the device's own unless a host
    // gives another before building the window. The availability table is the design's.
    std::optional<std::vector<KeyRow>> keys;

private:
    std::unique_ptr<const Design> m_design;
    std::unique_ptr<DesignTranslator> m_translator;
};
