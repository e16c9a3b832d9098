// A device context's design, and the translator made of its texts.
#include "app/device_context.h"
#include "model/design_translator.h"

DeviceContext::DeviceContext() = default;
DeviceContext::~DeviceContext() = default;

void DeviceContext::setDesign(const Design &design)
{
    m_design = std::make_unique<const Design>(design);
    m_translator = std::make_unique<DesignTranslator>(design.texts);
    translator = m_translator.get();
}
