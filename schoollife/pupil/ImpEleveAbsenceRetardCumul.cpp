/*
 * Prints each pupil's absence and lateness totals as a flat list of rows, first built, then drawn.
 * Imprimer settles the pupils and gives the print run a Remplir callback; once the rows per page
 * are known, the callback computes each pupil's figures and appends his rows to construites_,
 * which are then poured into lignes_. Page ends are decided while building, by counting rows
 * modulo the rows per page, so headings and padding hold good for that page size alone. While
 * drawing, QRVCLReport1Lire makes a row current and Dessiner, called column by column, reads it.
 */
#include "schoollife/pupil/ImpEleveAbsenceRetardCumul.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

using namespace vcl;

namespace {

// FormShow, FormClose and the silent run all use this key, so the options saved after a shown run
// are those mode 2 prints with.
constexpr const char* kOptionsImpCumulAbsRet = "impEleveAbsenceRetardCumul";
constexpr uint8_t kQuatreBordsCumul = bcGauche | bcDroite | bcHaut | bcBas;

std::string T(const char* cle) { return TraduireCle(cle); }

// Appends to the caller's list, so the row count, and with it the place on the page, takes in the
// pupils already there. R is the rows per page; 0 turns paging off.
struct ConstructionCumul {
    std::vector<LigneImpCumulAbsRet>& lignes;
    uint32_t eleve;
    uint32_t R;

    uint32_t Nombre() const { return uint32_t(lignes.size()); }
    // With R = 30 this is true after 30 or 60 rows, but also on an empty list, which is why
    // Chiffres tests the count as well.
    bool FinDePage() const { return R != 0 && Nombre() % R == 0; }
    // The reference points into the vector and may dangle once another row is added: fill a row
    // before asking for the next.
    LigneImpCumulAbsRet& Nouvelle(uint8_t type) {
        LigneImpCumulAbsRet l{};
        l.Numero = Nombre() + 1;
        l.TypeLigne = type;
        l.Eleve = eleve;
        lignes.push_back(l);
        return lignes.back();
    }
    // The heading's first row is drawn over the second: never split by a page end.
    void Entetes() {
        // With R = 30 and 29 rows, a blank takes row 30 and the headings become rows 31 and 32.
        // Without the R > 1 test, pages of one row would get a blank before every heading.
        if (R > 1 && Nombre() % R == R - 1) Nouvelle(kLigneCumulVide);
        Nouvelle(kLigneCumulEntete1);
        Nouvelle(kLigneCumulEntete2);
    }
    // Tests for a full page before adding its row, so a table that runs on reopens under its
    // headings. `fin` marks the row that closes the table's bottom border.
    void Chiffres(uint8_t type, const TypeAffichageAbsencesVS& a, bool fin) {
        if (Nombre() != 0 && FinDePage()) Entetes();
        LigneImpCumulAbsRet& l = Nouvelle(type);
        l.Cellules[0].Affecter(a.Libelle);
        l.Cellules[1].Affecter(TexteChiffreCumulAbsRet(a.DemiJournees));
        l.Cellules[2].Affecter(TexteChiffreCumulAbsRet(a.Justifiees));
        l.Cellules[3].Affecter(TexteChiffreCumulAbsRet(a.NonJustifiees));
        l.Cellules[4].Affecter(TexteChiffreCumulAbsRet(a.Retards));
        l.FinDeBloc = fin ? 1 : 0;
    }
};

// "Name First - Classe : 6A", his class over the school year.
std::string EnteteEleveCumul(uint32_t eleve) {
    std::string nom, classe;
    LireNomPrenomEleve(eleve, nom);
    const double debut = std::trunc(LireCalendrier().PremierJour);
    // When no class is found the name stays empty and the heading ends after the colon.
    if (const uint32_t c = LireClasseEleveEntreDates(eleve, debut, debut + 364)) LireNomClasse(c, classe);
    return nom + " - " + T("TvlConstClasse") + " : " + classe;
}

std::string TexteAnneeScolaireCumul() {
    // The second year is the first plus one: a first day in 2024 gives "2024/2025".
    const int annee = std::atoi(FormaterDateHeure("yyyy", LireCalendrier().PremierJour).c_str());
    return T("EcnImpRessourceProfesseurIdentANNEESCOLAIRE") + " : " + std::to_string(annee) + "/" + std::to_string(annee + 1);
}

} // namespace

std::string TexteChiffreCumulAbsRet(float valeur) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", double(valeur));
    std::string s = tampon;
    // 3.5 becomes "3,5" with a comma set; a separator of zero keeps the point. Lateness counts
    // pass here too, so 3 prints with its decimal.
    std::replace(s.begin(), s.end(), '.', SeparateurDecimal ? SeparateurDecimal : '.');
    return s;
}

// Three periods and twelve months make 2 + 3 + 1 + 2 + 12 = 20 rows; on pages of 30, `completer`
// then adds 10 blanks.
void AjouterEleveImpCumulAbsRet(std::vector<LigneImpCumulAbsRet>& lignes, uint32_t eleve, const ChiffresAbsencesVS& chiffres,
                                uint32_t parPage, bool completer) {
    ConstructionCumul k{lignes, eleve, parPage};
    k.Entetes();
    // Bounded by the array, so a larger period count cannot read past its end.
    const uint32_t periodes = std::min<uint32_t>(chiffres.NombrePeriodes, uint32_t(chiffres.Periodes.size()));
    for (uint32_t p = 0; p < periodes; ++p) k.Chiffres(kLigneCumulPeriode, chiffres.Periodes[p], p + 1 == periodes);
    k.Nouvelle(kLigneCumulVide);
    k.Entetes();
    for (size_t m = 0; m < chiffres.Mois.size(); ++m) k.Chiffres(kLigneCumulMois, chiffres.Mois[m], m + 1 == chiffres.Mois.size());
    while (completer && parPage != 0 && k.Nombre() % parPage != 0) k.Nouvelle(kLigneCumulVide);
}

// ---- the form ----------------------------------------------------------------------------------

TFicheImpEleveAbsenceRetardCumul::TFicheImpEleveAbsenceRetardCumul(QWidget* owner, uint8_t mode, std::function<ElevesLotImpression()> lot)
    : TForm(owner), lot_(std::move(lot)), mode_(mode) {
    setObjectName("FicheImpEleveAbsenceRetardCumul");
    // Dessiner uses these fixed rows: row 0 for the school year, rows 2 and 3 for the pupil.
    // Imprimer gives the run the same number.
    QRVCLReport1.LignesFixes = 4;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.ModeImpression = mode;
    if (lot_) eleves_ = lot_();
}

TFicheImpEleveAbsenceRetardCumul::~TFicheImpEleveAbsenceRetardCumul() = default;

void TFicheImpEleveAbsenceRetardCumul::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 496, 280, T("EcnImpEleveAbsenceRetardCumulTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpCumulAbsRet);
    if (lot_) eleves_ = lot_();
}

void TFicheImpEleveAbsenceRetardCumul::FormClose() {
    if (QRVCLImprimante1->Pret()) SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpCumulAbsRet);
}

void TFicheImpEleveAbsenceRetardCumul::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, T("EcnImpEleveAbsenceRetardCumulTitrePage"));
}

void TFicheImpEleveAbsenceRetardCumul::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// The pupil of the latest Imprimer call wins over the lists; a run for the whole batch passes 0
// and so clears him.
std::vector<uint32_t> TFicheImpEleveAbsenceRetardCumul::ElevesAImprimer() const {
    if (eleve_) return {eleve_};
    return ImprimerSelection ? eleves_.Selection : eleves_.Extraction;
}

bool TFicheImpEleveAbsenceRetardCumul::Imprimer(uint32_t bouton, uint32_t eleve) {
    eleve_ = eleve;
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // The silent mode does not go through FormShow, so the saved options are loaded here.
    if (mode_ == 2) ChargerReglagesLotSilencieux(p, kOptionsImpCumulAbsRet);
    if (lot_) eleves_ = lot_();
    p.SetRessourceSelection(ImprimerSelection);
    p.SetRessourceExtraction(!ImprimerSelection);
    if (bouton == 3) {
        Close();
        return false;
    }
    PassageImpression passage;
    passage.TitreDocument = "Tavelin - " + T("EcnImpEleveAbsenceRetardCumulTitrePage");
    if (eleve) {
        std::string nom;
        LireNomPrenomEleve(eleve, nom);
        passage.TitreDocument += " - " + nom;
    }
    passage.LignesFixes = 4;
    passage.CleEspaceInsuffisant = "TvlRepImpressionEspaceImpressionInsuffisant";
    passage.SansPatience = eleve != 0;
    const std::vector<uint32_t> eleves = ElevesAImprimer();
    // Captures locals by reference, so it may run only during this call. It clears construites_
    // first, so running it again with another page size rebuilds the rows instead of doubling
    // them.
    passage.Remplir = [&](uint32_t parPage) {
        construites_.clear();
        for (const uint32_t e : eleves) {
            ChiffresAbsencesVS chiffres;
            // a pupil removed meanwhile has no page
            if (!e || !SurEleve(e, [&chiffres] {
                    // The figures are left in the shared AbsencesVS, so they are copied before the
                    // next pupil's computation replaces them.
                    DefinirLibellesPeriodesClasse();
                    chiffres = AbsencesVS;
                }))
                continue;
            // A pupil printed alone is not padded, since nobody follows him.
            AjouterEleveImpCumulAbsRet(construites_, e, chiffres, parPage, eleve == 0);
        }
        lignes_.Verser(construites_);
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, bouton == 1, lignes_, passage);
    SignalerEspaceInsuffisantLot(mode_, DernierPassage, passage.CleEspaceInsuffisant);
    return DernierPassage.Pages > 0;
}

// ---- the page band -------------------------------------------------------------------------------

void TFicheImpEleveAbsenceRetardCumul::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // The label takes a sixth of the width and each of the four figures an eighth: 1/6 + 4/8, two
    // thirds in all.
    const double W = QRVCLReport1.LargeurCorps;
    for (int k = 0; k < 5; ++k)
        bande->AjouterColonneIndicee(
            0, 255, (k == 0 ? W / 6 : W / 8) * 10,
            [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect, int32_t indice) {
                Dessiner(b, ligne, etat, c, rect, indice);
            },
            k);
}

bool TFicheImpEleveAbsenceRetardCumul::QRVCLReport1Lire(uint32_t ligne) {
    // Dessiner tests this result before it takes the pupil's name for the page heading from the
    // current row.
    lue_ = lignes_.Lire(ligne);
    return false;
}

void TFicheImpEleveAbsenceRetardCumul::Dessiner(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect,
                                                int32_t k) {
    if (etat.LigneTitre) {
        // A fixed row is drawn whole by the first column; without this test the five columns would
        // draw it five times.
        if (k != 0) return;
        TRect r;
        b.DonnerRectLigneEntiere(rect, r);
        if (ligne == 0) {
            b.DessinerCellule(c, r, TexteAnneeScolaireCumul(), DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        } else if (ligne == 2 && lue_ && lignes_.Existe()) {
            // the pupil of the page's first row
            b.CalculerPositionLignes(r, 2, 3);
            b.DessinerCellule(c, r, EnteteEleveCumul(lignes_.Courante().Eleve), DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        }
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpCumulAbsRet& l = lignes_.Courante();
    // Columns count from 1 here but k from 0. A heading over several columns is drawn by its
    // leftmost one, so "2 to 4" belongs to k = 1.
    const auto titre = [&](int premiere, int derniere, bool deuxRangees, const char* cle) {
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, derniere);
        if (deuxRangees) b.CalculerPositionLignes(r, ligne, ligne + 1);
        b.DessinerCellule(c, r, T(cle), DT_CENTER | DT_VCENTER, kQuatreBordsCumul, clSilver, fsBold, clBlack, true);
    };
    switch (l.TypeLigne) {
    // Columns 1 and 5 reach down over the second heading row, which therefore draws nothing at k =
    // 0 and k = 4.
    case kLigneCumulEntete1:
        if (k == 0) titre(1, 1, true, "EcnAffAbsenceVSPeriode");
        else if (k == 1) titre(2, 4, false, "EcnAffAbsenceVSAbsences");
        else if (k == 4) titre(5, 5, true, "EcnAffAbsenceVSRetards");
        return;
    case kLigneCumulEntete2:
        if (k == 1) titre(2, 2, false, "EcnAffAbsenceVSTotal");
        else if (k == 2) titre(3, 3, false, "EcnAffAbsenceVSRecevables");
        else if (k == 3) titre(4, 4, false, "EcnAffAbsenceVSNonRecevables");
        return;
    case kLigneCumulPeriode:
    case kLigneCumulMois: {
        // Inner rows have side borders only; the bottom one is added at the end of a block and at
        // a page's last row, where the table would otherwise stay open.
        const uint8_t bords = uint8_t(bcGauche | bcDroite | (l.FinDeBloc || etat.DerniereLignePage ? bcBas : 0));
        b.DessinerCellule(c, rect, l.Cellules[size_t(std::clamp(k, 0, 4))].Texte(), uint16_t((k == 0 ? DT_LEFT : DT_RIGHT) | DT_VCENTER), bords,
                          clWhite, 0, clBlack, true);
        return;
    }
    default: return;
    }
}

} // namespace tvl
