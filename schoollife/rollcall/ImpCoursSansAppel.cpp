#include "schoollife/rollcall/ImpCoursSansAppel.h"

#include <array>
#include <cmath>

#include "foundation/LongSet.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/rollcall/ListeCours.h"
#include "tables/viescolaire/PlacesHoraires.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpCoursSansAppel = "impAbsenceSaisieCoursSansAppel";
constexpr uint32_t kLignesTitreImpCoursSansAppel = 3;
constexpr uint8_t kQuatreBordsImpCoursSansAppel = 15;
// teacher, date, class, subject, room (out of 165)
constexpr std::array<double, 5> kLargeursImpCoursSansAppel = {30, 55, 20, 30, 30};
constexpr TColor kGrisEnteteImpCoursSansAppel = 0x00CCCCCC;

TFicheImpAbsenceSaisieCoursSansAppel* OuverteImpCoursSansAppel = nullptr;

} // namespace

std::string SousTitreImpCoursSansAppel() {
    std::string jours;
    if (TousJoursCoursSansAppel()) {
        jours = " " + TraduireCle("EcnImpAbsenceSaisieCoursSansAppelTous");
    } else {
        const LongSet& choisis = FiltresListeCours().Jours;
        bool premier = true;
        for (uint32_t i = 1; choisis.Valeurs && i <= choisis.Nombre; ++i) {
            if (!EstJourOuvre(int32_t(choisis[i]))) continue;
            jours += std::string(premier ? "" : ",") + " " + NomJourCoursSansAppel(int32_t(choisis[i]));
            premier = false;
        }
    }
    return TraduireCle("EcnImpAbsenceSaisieCoursSansAppelJoursSelectionnes") + " :" + jours;
}

TFicheImpAbsenceSaisieCoursSansAppel::TFicheImpAbsenceSaisieCoursSansAppel(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpAbsenceSaisieCoursSansAppel");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    // FormCreate: what the list shows now
    const TFicheListeCours* liste = FicheListeCours();
    TTableStockage* table = liste ? liste->Table : nullptr;
    if (table) {
        Source.Selection = liste->RecordsSelectionnes();
        Source.ParProfesseur = liste->ParProfesseur;
        const uint32_t n = StockageNombreRecords(table);
        for (uint32_t r = 1; r <= n; ++r) {
            LigneCoursSansAppel l{};
            if (StockageLireRecord(table, r, &l, sizeof l) && l.Cours != 0) ++Source.Lecons;
        }
    }
    if (!table || StockageNombreRecords(table) == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpCoursSansAppel = this;
}

TFicheImpAbsenceSaisieCoursSansAppel::~TFicheImpAbsenceSaisieCoursSansAppel() {
    if (OuverteImpCoursSansAppel == this) OuverteImpCoursSansAppel = nullptr;
}

void TFicheImpAbsenceSaisieCoursSansAppel::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 494, 400, TraduireCle("EcnImpAbsenceSaisieCoursSansAppelTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpCoursSansAppel);
    p.DefinirNombreSelection(int32_t(Source.Selection.size()), true);
    p.DefinirNombreTout(int32_t(Source.Lecons), true);
    if (Source.Selection.empty() && !p.EstCocheeRessourceTout()) p.CocherRessourceTout(true);
    p.CocherRessourceExtraction(false);
    p.AfficherRessourceExtraction(false);
    p.ActiverRessourceExtraction(false);
}

void TFicheImpAbsenceSaisieCoursSansAppel::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpCoursSansAppel); }

void TFicheImpAbsenceSaisieCoursSansAppel::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpAbsenceSaisieCoursSansAppelTitrePage"));
}

void TFicheImpAbsenceSaisieCoursSansAppel::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpAbsenceSaisieCoursSansAppel::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpAbsenceSaisieCoursSansAppelCoursSansAppel");
    p.LignesFixes = kLignesTitreImpCoursSansAppel;
    p.LignesParPageMin = 3;
    const bool selection = !QRVCLImprimante1->RessourceTout();
    p.Remplir = [this, selection](uint32_t parPage) { ConstruireLignes(parPage, selection); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the lines -------------------------------------------------------------------------------------

void TFicheImpAbsenceSaisieCoursSansAppel::AjouterTitres() {
    LigneImpCoursSansAppel& l = lignes_.Nouvelle();
    l.Genre = kLigneCoursTitres;
    l.Professeurs.Affecter(TraduireCle("EcnAffListeCoursProfesseur"));
    l.Date.Affecter(TraduireCle("EcnAffListeCoursJour"));
    l.Classe.Affecter(TraduireCle("EcnAffListeCoursClasse"));
    l.Matiere.Affecter(TraduireCle("EcnAffListeCoursMatiere"));
    l.Salle.Affecter(TraduireCle("EcnAffListeCoursSalle"));
    l.Style = uint8_t(fsBold);
    l.CouleurTexte = clBlack;
    l.CouleurFond = clSilver;
    lignes_.Ajouter();
}

void TFicheImpAbsenceSaisieCoursSansAppel::ConstruireLignes(uint32_t parPage, bool selection) {
    if (!lignes_.Existe()) return;
    const TFicheListeCours* liste = FicheListeCours();
    TTableStockage* table = liste ? liste->Table : nullptr;
    if (!table) return;
    std::vector<uint32_t> records = selection ? Source.Selection : std::vector<uint32_t>{};
    if (!selection) {
        const uint32_t n = StockageNombreRecords(table);
        for (uint32_t i = 1; i <= n; ++i)
            if (const uint32_t r = RecordCoursSansAppelALaLigne(table, i)) records.push_back(r);
    }
    AjouterTitres();
    for (size_t k = 0; k < records.size(); ++k) {
        LigneCoursSansAppel c{};
        if (!StockageLireRecord(table, records[k], &c, sizeof c)) continue;
        LigneImpCoursSansAppel l{};
        l.CouleurTexte = clBlack;
        if (c.Cours != 0) {
            l.Genre = kLigneCoursLecon;
            l.Professeurs.Affecter(c.Professeurs.Texte());
            l.Date.Affecter(TexteDateCoursSansAppel(c));
            l.Classe.Affecter(c.ClasseOuGroupe.Texte());
            l.Matiere.Affecter(c.Matiere.Texte());
            l.Salle.Affecter(c.Salle.Texte());
            l.CouleurFond = clWhite;
        } else {
            l.Genre = kLigneCoursEntete;
            (Source.ParProfesseur ? l.Professeurs : l.Date).Affecter(TexteEnteteCoursSansAppel(c, Source.ParProfesseur));
            l.Style = uint8_t(fsBold);
            l.CouleurFond = kGrisEnteteImpCoursSansAppel;
        }
        LigneImpCoursSansAppel& n = lignes_.Nouvelle();
        l.Numero = n.Numero;
        n = l;
        lignes_.Ajouter();
        // every page starts with the column titles
        if (parPage != 0 && lignes_.Nombre() % parPage == 0 && k + 1 < records.size()) AjouterTitres();
    }
}

// ---- the page band -----------------------------------------------------------------------------------

void TFicheImpAbsenceSaisieCoursSansAppel::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // none while the layout is measured
    if (QRVCLReport1.PageEnCours == 0) return;
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursImpCoursSansAppel);
    // the grouping column first: 1 teacher, 2 date
    const std::array<int, 5> ordre = Source.ParProfesseur ? std::array<int, 5>{1, 2, 3, 4, 5} : std::array<int, 5>{2, 1, 3, 4, 5};
    for (int k = 1; k <= 5; ++k) {
        const int champ = ordre[size_t(k - 1)];
        bande->AjouterColonne(0, 255, kLargeursImpCoursSansAppel[size_t(champ - 1)] * echelle,
                              [this, champ](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  DessinerCellule(b, champ, ligne, etat, c, rect);
                              });
    }
}

bool TFicheImpAbsenceSaisieCoursSansAppel::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpAbsenceSaisieCoursSansAppel::DessinerCellule(TQRVCLBande& b, int champ, int32_t ligne, const TEtatLigne& etat,
                                                           TCanvas& c, TRect& rect) {
    const int premierChamp = Source.ParProfesseur ? 1 : 2;
    const bool deuxPremieres = champ == 1 || champ == 2;
    if (etat.LigneTitre) {
        if (!deuxPremieres) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, 5);
        if (ligne == 0) {
            // above the grid
            const int h = r.Bottom - r.Top;
            r.Top -= h * 3 / 2;
            r.Bottom -= h * 3 / 2;
            const TFicheListeCours* liste = FicheListeCours();
            const std::string t = liste ? LibelleSemainesCoursSansAppel(liste->Semaines) : std::string();
            b.DessinerCellule(c, r, t, DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        } else if (ligne == 1) {
            b.CalculerPositionLignes(r, 1, 2);
            b.DessinerCellule(c, r, SousTitreImpCoursSansAppel(), DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        }
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpCoursSansAppel& l = lignes_.Courante();
    const auto texte = [&](int k) -> std::string {
        switch (k) {
        case 1: return l.Professeurs.Texte();
        case 2: return l.Date.Texte();
        case 3: return l.Classe.Texte();
        case 4: return l.Matiere.Texte();
        default: return l.Salle.Texte();
        }
    };
    switch (l.Genre) {
    case kLigneCoursTitres:
    case kLigneCoursLecon:
        b.DessinerCellule(c, rect, texte(champ), uint16_t((l.Genre == kLigneCoursTitres ? DT_CENTER : DT_LEFT) | DT_VCENTER),
                          kQuatreBordsImpCoursSansAppel, TColor(l.CouleurFond), TFontStyles(l.Style), TColor(l.CouleurTexte), true);
        break;
    case kLigneCoursEntete:
        if (champ == premierChamp) {
            TRect r = rect;
            b.CalculerPositionColonnes(r, 1, 5);
            b.DessinerCellule(c, r, texte(champ), DT_LEFT | DT_VCENTER, kQuatreBordsImpCoursSansAppel, TColor(l.CouleurFond),
                              TFontStyles(l.Style), TColor(l.CouleurTexte), true);
        }
        break;
    default: break;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

bool LancerImpressionCoursSansAppel(bool requeteSeule) {
    if (!ListeCoursAffichee()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpAbsenceSaisieCoursSansAppel>();
}

void InitialiserImpCoursSansAppel() {
    // the print command asks the list while it is shown
    RegistreCoquille().AjouterRepondeurImpression("ListeCours", LancerImpressionCoursSansAppel);
}

void FinaliserImpCoursSansAppel() {
    if (OuverteImpCoursSansAppel) OuverteImpCoursSansAppel->Close();
}

} // namespace tvl
