#include "Platform/HtmlPdfRenderer.h"

#include "Platform/WebEnginePdfRenderer.h"

namespace {

HtmlPdfRenderer::Factory& installedFactory()
{
    static HtmlPdfRenderer::Factory factory;
    return factory;
}

}

std::unique_ptr<HtmlPdfRenderer> HtmlPdfRenderer::make()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<WebEnginePdfRenderer>();
}

void HtmlPdfRenderer::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

void HtmlPdfRenderer::resetFactory()
{
    installedFactory() = nullptr;
}
