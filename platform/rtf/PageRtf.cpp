// The page of a document and the keys of the reader's refusals.
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

#include "platform/rtf/Rtf.h"

namespace tvl::rtf {

namespace {

// The page rides on the root frame's format, so that it stays with the document (and its undo).
constexpr int kProprietePage = QTextFormat::UserProperty + 0x5254;

} // namespace

PageRtf LirePage(const QTextDocument& document) {
    const QTextFrameFormat f = document.rootFrame()->frameFormat();
    PageRtf page;
    if (!f.hasProperty(kProprietePage)) return page;
    int32_t* champs[] = {&page.Largeur, &page.Hauteur, &page.MargeGauche, &page.MargeDroite, &page.MargeHaut, &page.MargeBas};
    for (int k = 0; k < 6; ++k) *champs[k] = f.intProperty(kProprietePage + k);
    return page;
}

void DefinirPage(QTextDocument& document, const PageRtf& page) {
    QTextFrameFormat f = document.rootFrame()->frameFormat();
    const int32_t champs[] = {page.Largeur, page.Hauteur, page.MargeGauche, page.MargeDroite, page.MargeHaut, page.MargeBas};
    for (int k = 0; k < 6; ++k) f.setProperty(kProprietePage + k, champs[k]);
    document.rootFrame()->setFrameFormat(f);
}

const char* CleRefus(RefusRtf refus) {
    switch (refus) {
    case RefusRtf::Aucun: return "";
    case RefusRtf::PasRtf: return "RtfRefusPasRtf";
    case RefusRtf::Tronque: return "RtfRefusTronque";
    case RefusRtf::TropImbrique: return "RtfRefusTropImbrique";
    case RefusRtf::ImageTropGrande: return "RtfRefusImageTropGrande";
    case RefusRtf::TableauTropGrand: return "RtfRefusTableauTropGrand";
    }
    return "RtfRefusPasRtf";
}

} // namespace tvl::rtf
