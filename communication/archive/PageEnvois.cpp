/*
 * Gives pages that list sent items their common parts: placing in a host, period panel, level
 * buttons, list handlers and cell drawing. The caller supplies the actions as functions, which are
 * stored in the controls and run on later clicks, so whatever they capture must live as long as
 * the controls. The period is not kept per page but in the shared VieScolaire, read when a page is
 * placed and written when the user changes it. PoserPageEnvois and RendrePageEnvois form a pair.
 */
#include "communication/archive/PageEnvois.h"

#include <QHBoxLayout>
#include <QWidget>
#include <iterator>
#include <utility>

#include "communication/TitreBleu.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// DT_NOPREFIX keeps an ampersand in a name or title as it is; without it, "A & B" would lose the
// sign and underline a character.
constexpr uint32_t kFormatCelluleEnvois = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX | vcl::DT_LEFT;
// Windows colour values of the group rows, from the first level down.
constexpr vcl::TColor kFondsGroupesEnvois[] = {8404992, 12304256, 16777153};

} // namespace

void PoserPageEnvois(QWidget* page, QWidget* hote, TVyxPanel* dates, std::function<void()> actualiser) {
    PoserDansHote(page, hote);
    page->show();
    AfficherPanelPeriodeAbsence(dates, PeriodeDates{VieScolaire.DateDebut, VieScolaire.DateFin}, vcl::clWhite,
                                [actualiser = std::move(actualiser)](TFichePeriodeAbsence*, const PeriodeDates& p) {
                                    // Both dates are stored before the refresh, so that a refresh
                                    // reading VieScolaire finds the new period.
                                    VieScolaire.DateDebut = p.Debut;
                                    VieScolaire.DateFin = p.Fin;
                                    actualiser();
                                });
}

void RendrePageEnvois(QWidget* page, vcl::TForm* fiche) {
    page->hide();
    // Puts the page back under its form. Qt deletes children with their parent, so a page left in
    // the host would go with it.
    page->setParent(fiche);
    InscrireFicheOuverte(static_cast<QWidget*>(fiche), nullptr);
}

QHBoxLayout* PoserBandeauEnvois(QWidget* bandeau) {
    PeindreFondBleu(bandeau);
    auto* h = new QHBoxLayout(bandeau);
    h->setContentsMargins(4, 2, 4, 2);
    return h;
}

TVyxPanel* CreerPanneauDatesEnvois(QWidget* parent, QHBoxLayout* rangee) {
    TVyxPanel* dates = vcl::Child<TVyxPanel>(parent, "PanelDates");
    dates->setFixedSize(430, 26);
    rangee->addWidget(dates);
    return dates;
}

TVyxSpeedButton* CreerBoutonNiveauEnvois(QWidget* parent, const std::string& nom, int niveau, const std::string& bulle,
                                         std::function<void(int)> appliquer) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom.c_str());
    // One shared group index makes the level buttons exclude each other: pressing one releases the
    // rest.
    b->GroupIndex = 2;
    b->SetTransparent(false);
    b->Font().SetColor(vcl::clBlack);
    b->SetCaption(std::to_string(niveau));
    b->setProperty("tag", niveau);
    b->setFixedSize(22, 20);
    b->setToolTip(win::ToQString(bulle));
    b->OnClick = [niveau, appliquer = std::move(appliquer)](vcl::TObject*) { appliquer(niveau); };
    return b;
}

void PreparerListeEnvois(TVyxSortedStringList* liste, std::function<bool(int rangee)> existe, std::function<void()> selection,
                         std::function<void()> supprimer, std::function<void()> deplier) {
    liste->Liste->SetScrollBars(TScrollStyle::ssBoth);
    liste->Liste->SetDefaultRowHeight(19);
    liste->Liste->SetVyxOptions(AvecMultiSelec | AvecSuppression);
    // Rows are reached by number, so going to the first and to the next are the same test of
    // existence. With no cursor moved, the two handlers that save and restore pointers have
    // nothing to do.
    const auto aller = [existe = std::move(existe)](vcl::TObject*, TListCoord c) { return existe(c.Y); };
    liste->SurAccederAuPremier = aller;
    liste->SurAvancer = aller;
    liste->SurSauverPointeurs = [](vcl::TObject*) {};
    liste->SurRestaurerPointeurs = [](vcl::TObject*) {};
    liste->SurSelection = [selection = std::move(selection)](vcl::TObject*) { selection(); };
    liste->SurSuppression = [supprimer = std::move(supprimer)](vcl::TObject*) { supprimer(); };
    liste->Liste->OnDblClick = [deplier = std::move(deplier)](vcl::TObject*) { deplier(); };
}

int FixesEnvois(TVyxSortedStringList* liste) { return liste->Liste->FixedRows(); }

std::vector<int> RangeesSelectionneesEnvois(TVyxSortedStringList* liste) {
    std::vector<int> rangees;
    const int fixes = FixesEnvois(liste);
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) rangees.push_back(liste->LigneSelectionnee(i) + fixes - 1);
    return rangees;
}

void DessinerCelluleEnvois(TVyxCustomList* liste, vcl::TRect& r, vcl::TColor fond, vcl::TColor encre, bool gras, const std::string& texte) {
    DessinerTexteCelluleCouleurs(liste->Canvas(), r, fond, encre, gras, texte, kFormatCelluleEnvois);
}

TDessinColonne TitreColonneEnvois(std::string cle) {
    // The key is kept, not its text, and is translated at each drawing.
    return [cle = std::move(cle)](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        DessinerCelluleEnvois(liste, r, liste->FixedColor(), vcl::clBlack, true, TraduireCle(cle));
    };
}

// Shades group levels only, from 1 to just above the leaf level. With leaves at 3, level 1 gets
// the first shade with white text, level 2 the second with black text, and level 3 stays black on
// white. Level 0, or a level beyond the three shades, also stays black on white.
void CouleursLigneEnvois(int32_t niveau, int32_t niveauFeuille, bool choisie, vcl::TColor& fond, vcl::TColor& encre) {
    fond = vcl::clWhite;
    encre = vcl::clBlack;
    if (niveau >= 1 && niveau < niveauFeuille && size_t(niveau) <= std::size(kFondsGroupesEnvois)) {
        fond = kFondsGroupesEnvois[niveau - 1];
        if (niveau == 1) encre = vcl::clWhite;
    }
    // Comes last so that the selection colours win over a group's shade.
    if (choisie) fond = vcl::clHighlight, encre = vcl::clWhite;
}

} // namespace tvl
