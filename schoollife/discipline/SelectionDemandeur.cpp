#include "schoollife/discipline/SelectionDemandeur.h"

#include <string>

#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ListeSelection.h"
#include "foundation/ComparateursCles.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TextesPunitions.h"

namespace tvl {

namespace {

using vcl::TRect;

// 1: group, kind, person (unique: finds a header, its members follow); 2: the display order, the
// shown rows first; 3: the tick.
constexpr uint32_t kIndexGroupeDemandeur = 1, kIndexAffichageDemandeur = 2, kIndexCocheDemandeur = 3;
constexpr vcl::TColor kFondChefDemandeur = 0x00BBBF80;
constexpr const char* kGroupeAucunDemandeur = "0";

TTableStockage* T_SelectionDemandeur = nullptr;
LigneDemandeur& L_SelectionDemandeur() { return EnregistrementCourant<LigneDemandeur>(T_SelectionDemandeur); }
uint32_t RecordSauveDemandeur = 0;

void CreerTableDemandeurs() {
    StockageLibererTable(T_SelectionDemandeur);
    T_SelectionDemandeur = nullptr;
    StockageCreerTable(T_SelectionDemandeur, 0, sizeof(LigneDemandeur), 3);
    auto& l = L_SelectionDemandeur();
    TTableStockage* t = T_SelectionDemandeur;
    StockageDefinirIndex(t, kIndexGroupeDemandeur, 3, true);
    StockageDefinirPartieCle(t, kIndexGroupeDemandeur, 1, &l.Groupe, sizeof l.Groupe, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexGroupeDemandeur, 2, &l.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexGroupeDemandeur, 3, &l.Personne, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexAffichageDemandeur, 4, false);
    StockageDefinirPartieCle(t, kIndexAffichageDemandeur, 1, &l.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexAffichageDemandeur, 2, &l.Groupe, sizeof l.Groupe, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexAffichageDemandeur, 3, &l.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexAffichageDemandeur, 4, &l.Ordre, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexCocheDemandeur, 1, false);
    StockageDefinirPartieCle(t, kIndexCocheDemandeur, 1, &l.Cochee, 1, ComparerOctet);
}

void LibererTableDemandeurs() {
    StockageLibererTable(T_SelectionDemandeur);
    T_SelectionDemandeur = nullptr;
}

bool AjouterLigneDemandeur(uint8_t genre, uint32_t personne, uint32_t ordre, const std::string& groupe, const std::string& nom,
                           bool affichee, bool cochee) {
    auto& l = L_SelectionDemandeur();
    l = {};
    l.Genre = genre;
    l.Personne = personne;
    l.Ordre = ordre;
    l.Groupe.Affecter(groupe);
    l.Nom.Affecter(nom);
    l.Affichee = affichee;
    l.Cochee = cochee;
    return StockageAjouterRecord(T_SelectionDemandeur);
}

bool EstChefDemandeur(const LigneDemandeur& l) { return l.Personne == 0 && l.Genre != kDemandeurAucun; }

bool AllerAuChefDemandeur(const std::string& groupe, uint8_t genre) {
    auto& l = L_SelectionDemandeur();
    l.Groupe.Affecter(groupe);
    l.Genre = genre;
    l.Personne = 0;
    if (StockageChercherCle(T_SelectionDemandeur, kIndexGroupeDemandeur) == 0) return false;
    return L_SelectionDemandeur().Personne == 0 && L_SelectionDemandeur().Genre == genre && L_SelectionDemandeur().Groupe.Texte() == groupe;
}

// Calls action on each member of the current header's group, folded or not; the cursor ends on
// the header.
template <class Action> void ParcourirMembresDemandeur(Action action) {
    const uint32_t chef = StockageNumeroRecordCourant(T_SelectionDemandeur);
    const std::string groupe = L_SelectionDemandeur().Groupe.Texte();
    const uint8_t genre = L_SelectionDemandeur().Genre;
    for (bool ok = StockageAllerAuSuivant(T_SelectionDemandeur, kIndexGroupeDemandeur);
         ok && L_SelectionDemandeur().Genre == genre && L_SelectionDemandeur().Groupe.Texte() == groupe;
         ok = StockageAllerAuSuivant(T_SelectionDemandeur, kIndexGroupeDemandeur))
        if (action(L_SelectionDemandeur())) break;
    StockageAllerAuRecord(T_SelectionDemandeur, chef);
}

// The header is ticked exactly when one of its members is.
void RecocherChefDemandeur(const std::string& groupe, uint8_t genre) {
    if (!AllerAuChefDemandeur(groupe, genre)) return;
    bool cochee = false;
    ParcourirMembresDemandeur([&](const LigneDemandeur& m) { return cochee = m.Cochee != 0; });
    if ((L_SelectionDemandeur().Cochee != 0) == cochee) return;
    L_SelectionDemandeur().Cochee = cochee;
    StockageModifierRecord(T_SelectionDemandeur);
}

void RemplirDemandeurs(const CriteresPunition& filtre) {
    AjouterLigneDemandeur(kDemandeurAucun, 0, 0, kGroupeAucunDemandeur, "", true, filtre.Aucun.Nombre > 0);
    const std::string professeurs = TraduireCle("TvlConstProfesseur");
    AjouterLigneDemandeur(kDemandeurProfesseur, 0, 0, professeurs, "", true, false);
    TUniteTable& p = UniteProfesseurs();
    if (p.Table()) {
        struct Remplissage {
            const CriteresPunition* Filtre;
            const std::string* Groupe;
        } r{&filtre, &professeurs};
        ProfesseursParcourirNonHistoriques(
                [](void* d) {
                    auto& r = *static_cast<Remplissage*>(d);
                    TUniteTable& u = UniteProfesseurs();
                    const Professeur& prof = EnregistrementCourant<Professeur>(u.Table());
                    if (prof.Nom.Texte().empty()) return false; // the default empty teacher
                    const uint32_t n = StockageNumeroRecordCourant(u.Table());
                    uint32_t position = 0;
                    AjouterLigneDemandeur(kDemandeurProfesseur, n, StockagePositionCourante(u.Table(), u.Description().IndexNom),
                                          *r.Groupe, FormaterNomPrenomProfesseurCourant(false, true), false,
                                          LongSetChercher(n, r.Filtre->Professeurs, position));
                    return false;
                },
                &r);
    }
    RecocherChefDemandeur(professeurs, kDemandeurProfesseur);
    TUniteTable& a = UniteAgents();
    if (!a.Table()) return;
    const std::string sansFonction = TraduireCle("TvlConstSansFonction");
    // In (function, name, first names) order: the staff walk's own index.
    const uint32_t indexFonction = 4;
    AgentsParcourirSaufInspecteurs(
            [&](void*) {
                const Agent& agent = EnregistrementCourant<Agent>(a.Table());
                const uint32_t n = StockageNumeroRecordCourant(a.Table());
                const uint32_t ordre = StockagePositionCourante(a.Table(), indexFonction);
                std::string groupe, nom;
                if (agent.Fonction != 0 && FonctionExiste(agent.Fonction)) NomFonctionDe(agent.Fonction, groupe);
                if (groupe.empty()) groupe = sansFonction;
                FormaterNomAgentCourant(2, false, false, nom);
                uint32_t position = 0;
                const bool cochee = LongSetChercher(n, filtre.Personnels, position);
                if (!AllerAuChefDemandeur(groupe, kDemandeurPersonnel))
                    AjouterLigneDemandeur(kDemandeurPersonnel, 0, 0, groupe, "", true, false);
                AjouterLigneDemandeur(kDemandeurPersonnel, n, ordre, groupe, nom, false, cochee);
                if (cochee) RecocherChefDemandeur(groupe, kDemandeurPersonnel);
                return false;
            },
            nullptr);
}

int32_t CompterAfficheesDemandeurs() {
    int32_t n = 0;
    for (bool ok = StockageAllerAuPremier(T_SelectionDemandeur, kIndexAffichageDemandeur); ok && L_SelectionDemandeur().Affichee;
         ok = StockageAllerAuSuivant(T_SelectionDemandeur, kIndexAffichageDemandeur))
        ++n;
    return n;
}

bool AllerALaLigneDemandeur(TVyxCustomList* liste, int row) {
    const int position = row - liste->FixedRows() + 1;
    return T_SelectionDemandeur && position > 0 &&
           StockageAllerALaPosition(T_SelectionDemandeur, kIndexAffichageDemandeur, uint32_t(position)) && L_SelectionDemandeur().Affichee;
}

void ActualiserValiderDemandeurs() {
    if (!FicheListeSelection) return;
    L_SelectionDemandeur().Cochee = 1;
    const bool coche = StockageChercherCle(T_SelectionDemandeur, kIndexCocheDemandeur) != 0 && L_SelectionDemandeur().Cochee;
    FicheListeSelection->BtnValider->setEnabled(coche);
}

void RecompterLignesDemandeurs() {
    TFicheListeSelection* f = FicheListeSelection;
    f->NombreLignes = CompterAfficheesDemandeurs();
    f->ListeSelection->DefinirNombreLignes(f->NombreLignes, 2, 0);
    f->ListeSelection->Invalidate();
}

void CocherToutDemandeurs(bool cochee) {
    for (bool ok = StockageAllerAuPremier(T_SelectionDemandeur, 0); ok; ok = StockageAllerAuSuivant(T_SelectionDemandeur, 0)) {
        L_SelectionDemandeur().Cochee = cochee;
        StockageModifierRecord(T_SelectionDemandeur);
    }
    FicheListeSelection->ListeSelection->Invalidate();
    ActualiserValiderDemandeurs();
}

// A click on a cell: a header's name folds or unfolds its group, a header's tick goes to every
// member; a member (and the "none" row) flips its own tick.
void EditerLigneDemandeur(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (!AllerALaLigneDemandeur(liste, row)) return;
    const LigneDemandeur ligne = L_SelectionDemandeur();
    if (EstChefDemandeur(ligne) && col == 1) {
        ParcourirMembresDemandeur([](LigneDemandeur& m) {
            m.Affichee = !m.Affichee;
            StockageModifierRecord(T_SelectionDemandeur);
            return false;
        });
        RecompterLignesDemandeurs();
        return;
    }
    if (EstChefDemandeur(ligne)) {
        const uint8_t cochee = !ligne.Cochee;
        L_SelectionDemandeur().Cochee = cochee;
        StockageModifierRecord(T_SelectionDemandeur);
        ParcourirMembresDemandeur([cochee](LigneDemandeur& m) {
            m.Cochee = cochee;
            StockageModifierRecord(T_SelectionDemandeur);
            return false;
        });
    } else {
        L_SelectionDemandeur().Cochee = !ligne.Cochee;
        StockageModifierRecord(T_SelectionDemandeur);
        if (ligne.Personne != 0) RecocherChefDemandeur(ligne.Groupe.Texte(), ligne.Genre);
    }
    liste->Invalidate();
    ActualiserValiderDemandeurs();
}

void PreparerFondDemandeur(TVyxCustomList* liste, TRect& r, TListVyxDrawState etat, bool ligne) {
    auto& c = liste->Canvas();
    const bool chef = ligne && L_SelectionDemandeur().Personne == 0;
    if (etat & gdSelected) {
        c.Brush.Color = vcl::clNavy;
        c.Font.SetColor(vcl::clWhite);
    } else {
        c.Brush.Color = chef ? kFondChefDemandeur : vcl::clWhite;
        c.Font.SetColor(vcl::clBlack);
    }
    c.Font.SetStyle(chef ? vcl::fsBold : 0);
    c.FillRect(r);
}

void DessinerCocheDemandeur(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    const bool ligne = AllerALaLigneDemandeur(liste, row);
    PreparerFondDemandeur(liste, r, etat, ligne);
    if (!ligne || !L_SelectionDemandeur().Cochee || !FicheListeSelection) return;
    const QImage& image = FicheListeSelection->ImageCoche;
    liste->Canvas().Draw(r.Left + (r.Width() - image.width()) / 2, r.Top + (r.Height() - image.height()) / 2, image);
}

void DessinerNomDemandeur(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    const bool ligne = AllerALaLigneDemandeur(liste, row);
    PreparerFondDemandeur(liste, r, etat, ligne);
    if (!ligne) return;
    const LigneDemandeur& l = L_SelectionDemandeur();
    constexpr uint32_t format = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
    if (l.Genre == kDemandeurAucun) DessinerTexteCellule(liste->Canvas(), r, 2, 0, TraduireCle("TvlConstAucun"), format);
    else if (l.Personne == 0) DessinerTexteCellule(liste->Canvas(), r, 2, 0, l.Groupe.Texte(), format);
    else DessinerTexteCellule(liste->Canvas(), r, 12, 0, l.Nom.Texte(), format);
}

TDessinColonne TitreDemandeur(const std::string& texte) {
    return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 1, texte, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
    };
}

void DisposerDemandeurs() {
    TFicheListeSelection* f = FicheListeSelection;
    // Valider free at the opening; the tick panel shown.
    f->ModeCoche = 2;
    auto* l = f->ListeSelection->Liste;
    l->SetVyxOptions(AvecModification);
    f->ListeSelection->AjouterColonne("1", 50, TitreDemandeur(TraduireCle("EcnLstSelectionSel")), nullptr, DessinerCocheDemandeur,
                                      EditerLigneDemandeur, "");
    f->ListeSelection->AjouterColonne("2", 190, TitreDemandeur(TraduireCle("EcnCriteresSelectionAbsRetAgent")), nullptr,
                                      DessinerNomDemandeur, EditerLigneDemandeur, "");
    f->ProcAccederAuPremier = [](TVyxCustomList* liste, TListCoord c) { return AllerALaLigneDemandeur(liste, c.Y); };
    f->ProcAvancer = [](TVyxCustomList*, TListCoord) {
        return StockageAllerAuSuivant(T_SelectionDemandeur, kIndexAffichageDemandeur) && L_SelectionDemandeur().Affichee;
    };
    f->ProcSauverPointeurs = [] { RecordSauveDemandeur = StockageNumeroRecordCourant(T_SelectionDemandeur); };
    f->ProcRestaurerPointeurs = [] {
        if (RecordSauveDemandeur) StockageAllerAuRecord(T_SelectionDemandeur, RecordSauveDemandeur);
    };
    f->BtnCocher->OnClick = [](vcl::TObject*) { CocherToutDemandeurs(true); };
    f->BtnDecocher->OnClick = [](vcl::TObject*) { CocherToutDemandeurs(false); };
    l->OnMouseMove = [l](vcl::TObject*, vcl::TShiftState, int x, int y) {
        const TListCoord c = l->CelluleSousSouris(x, y);
        const bool chef = c.Y >= l->FixedRows() && c.Y < l->RowCount() && AllerALaLigneDemandeur(l, c.Y) &&
                          EstChefDemandeur(L_SelectionDemandeur());
        l->SetCursor(chef ? 1 : vcl::crDefault);
    };
    f->NombreLignes = CompterAfficheesDemandeurs();
    // tall enough for the groups once unfolded
    f->LignesHauteur = int32_t(StockageNombreRecords(T_SelectionDemandeur));
}

void RecupererDemandeurs(CriteresPunition& filtre) {
    for (LongSet* e : {&filtre.Aucun, &filtre.Professeurs, &filtre.Personnels}) LongSetVider(*e);
    for (bool ok = StockageAllerAuPremier(T_SelectionDemandeur, 0); ok; ok = StockageAllerAuSuivant(T_SelectionDemandeur, 0)) {
        const LigneDemandeur& l = L_SelectionDemandeur();
        if (!l.Cochee) continue;
        if (l.Genre == kDemandeurAucun) LongSetAjouter(0, filtre.Aucun);
        else if (l.Personne == 0) continue; // a ticked header adds nothing
        else if (l.Genre == kDemandeurProfesseur) LongSetAjouter(l.Personne, filtre.Professeurs);
        else LongSetAjouter(l.Personne, filtre.Personnels);
    }
}

} // namespace

int32_t ChoisirDemandeurs(CriteresPunition& filtre) {
    CreerTableDemandeurs();
    RemplirDemandeurs(filtre);
    const int32_t resultat = OuvrirListeSelection(vcl::TPoint{0, 0}, TraduireCle("EcnCriteresSelectionAbsRetSelectionAgents"), "",
                                                  DisposerDemandeurs, nullptr, 4);
    if (resultat == vcl::mrOk) RecupererDemandeurs(filtre);
    LibererTableDemandeurs();
    return resultat == vcl::mrOk ? 1 : 2;
}

} // namespace tvl
