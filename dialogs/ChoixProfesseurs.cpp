#include "dialogs/ChoixProfesseurs.h"

#include <functional>
#include <string>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/ExtractionProfesseurs.h"
#include "dialogs/FicPanelVYXMessage.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "people/EditeursProfesseurs.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlProfesseur.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

namespace {

using vcl::TRect;
constexpr uint32_t kFormatChoixProfesseurs = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kIndexLibelleChoixProfesseurs = 2;

TFicheSelection* F_ChoixProfesseurs() { return FicheSelectionUnique(); }
TVyxSortedStringList* L_ChoixProfesseurs() { return F_ChoixProfesseurs()->ListeSelection; }

// Le fond et le texte d'une cellule, en gras (et en italique pour la ligne « aucune »).
void CelluleChoixProfesseurs(TVyxCustomList* liste, const TRect& r, TListVyxDrawState etat, const std::string& texte, bool italique) {
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.FillRect(r);
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold | (italique ? vcl::fsItalic : 0));
    DessinerTexteCellule(c, r, 2, 0, texte, kFormatChoixProfesseurs);
}

// La fenêtre prise, cachée, préparée pour le genre, titrée, fermée par « Fermer », une colonne.
bool CommencerChoixProfesseurs(uint8_t genre, const char* titre, std::function<void()> nouveau, bool avecAucun, TDessinColonne cellule) {
    if (!SelectionLibre()) return false;
    F_ChoixProfesseurs()->Hide();
    const bool avecNouveau = static_cast<bool>(nouveau);
    F_ChoixProfesseurs()->Preparer(genre, std::move(nouveau), avecAucun, avecNouveau);
    F_ChoixProfesseurs()->SetCaption(TraduireCle(titre));
    F_ChoixProfesseurs()->BoutonAnnuler->SetCaption(TraduireCle("TvlConstFermer"));
    L_ChoixProfesseurs()->SupprimerColonnes();
    L_ChoixProfesseurs()->AjouterColonne("1", 140, nullptr, nullptr, std::move(cellule), ValiderSelectionDepuisListe, "");
    L_ChoixProfesseurs()->Liste->SetVyxOptions(AvecModification);
    L_ChoixProfesseurs()->Liste->SetOptions(goHorzLine);
    return true;
}

bool ExecuterChoixProfesseurs(int lignes) { return F_ChoixProfesseurs()->Executer(lignes, false, false) == vcl::mrOk; }

// L'élément de la table de travail sous une ligne de la grille.
bool Element(TVyxCustomList* liste, int row, uint32_t& element) {
    if (!AllerALigneSelection(row - liste->FixedRows() + 1)) return false;
    element = LigneSel().Element;
    return true;
}

} // namespace

bool ChoisirCiviliteProfesseur(QWidget*, uint32_t& civilite) {
    civilite = 0;
    TTableStockage* t = UniteCivilites().Table();
    if (!t) return false;
    // la ligne 0 est la première civilité, qui vaut « aucune »
    const bool ok = CommencerChoixProfesseurs(0, "EcnProfesseurCivilites", nullptr, false,
                              [t](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                                  const int n = row - liste->FixedRows();
                                  if (n == 0) return CelluleChoixProfesseurs(liste, r, etat, TraduireCle("TvlConstAucune"), true);
                                  const auto c = LireEnregistrement<Civilite>(StockageRecordALaPosition(t, uint32_t(n + 1), kIndexLibelleChoixProfesseurs));
                                  CelluleChoixProfesseurs(liste, r, etat, c ? c->Libelle.Texte() : std::string(), false);
                              });
    if (!ok || !ExecuterChoixProfesseurs(int(UniteCivilites().Compter())) || L_ChoixProfesseurs()->NombreLignesSelectionnees() == 0) return false;
    const int n = L_ChoixProfesseurs()->LigneSelectionnee(1) - 1;
    TPositionSauvee garde(t);
    civilite = StockageRecordALaPosition(t, uint32_t(n + 1), kIndexLibelleChoixProfesseurs);
    return civilite != 0;
}

bool ChoisirAutorisationProfesseur(QWidget*, uint32_t& profil) {
    profil = 0;
    TTableStockage* t = UniteAutorisationsProf().Table();
    if (!t) return false;
    const bool ok = CommencerChoixProfesseurs(42, "EcnProfesseurAutorisationProfesseur", nullptr, false,
                              [t](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                                  uint32_t e = 0;
                                  std::string texte;
                                  if (Element(liste, row, e))
                                      if (const auto a = LireEnregistrement<AutorisationProfesseur>(e)) texte = a->Libelle.Texte();
                                  CelluleChoixProfesseurs(liste, r, etat, texte, false);
                              });
    if (!ok || !ExecuterChoixProfesseurs(CompterLignesAffichees())) return false;
    const std::vector<uint32_t> choix = ElementsChoisis();
    if (choix.empty() || choix.front() == 0) return false;
    profil = choix.front();
    return true;
}

bool ChoisirDisciplineProfesseur(QWidget*, uint32_t& discipline) {
    discipline = 0;
    TTableStockage* t = UniteDisciplines().Table();
    if (!t) return false;
    // la liste éditée dans les paramètres généraux, puis la fenêtre remplie à nouveau, la discipline
    // choisie là-bas choisie ici : celle que la fenêtre des paramètres rend, sinon la dernière que la
    // table y a prise
    std::function<void()> nouveau;
    if (AdministrationEcrans.ParametresGenerauxOfferts())
        nouveau = [t] {
            SauverPositionsTables();
            const int32_t rendue = AdministrationEcrans.OuvrirParametresGeneraux(1, 8);
            const uint32_t choisie = StockageNumeroRecordCourant(t);
            RestaurerPositionsTables();
            ActualiserSelection();
            if (ChoisirLigneRendue(t, rendue)) return;
            if (const int position = choisie ? PositionElementSelection(choisie) : 0; position > 0) {
                L_ChoixProfesseurs()->SelectionnerLigne(position);
                F_ChoixProfesseurs()->ListeSelectionSurSelection();
                L_ChoixProfesseurs()->MontrerSelection();
            }
        };
    const bool ok = CommencerChoixProfesseurs(58, "EcnProfesseurDisciplines", nouveau, true,
                              [t](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                                  uint32_t e = 0;
                                  if (!Element(liste, row, e)) return CelluleChoixProfesseurs(liste, r, etat, "", false);
                                  if (e == 0) return CelluleChoixProfesseurs(liste, r, etat, TraduireCle("EcnProfesseurAucuneDiscipline"), true);
                                  std::string texte;
                                  LibelleDiscipline(e, texte);
                                  CelluleChoixProfesseurs(liste, r, etat, texte, false);
                              });
    if (!ok || !ExecuterChoixProfesseurs(CompterLignesAffichees())) return false;
    const std::vector<uint32_t> choix = ElementsChoisis();
    if (choix.empty()) return false;
    discipline = choix.front();
    return true;
}

namespace {

std::string NomProfesseur(uint32_t professeur) { return FormaterNomPrenomProfesseur(professeur, true, true); }

// La confirmation à deux choix exclusifs, le premier coché : Oui (ou Non / Annuler) ; premier rend
// le choix retenu.
bool Confirmer(const std::string& texte, const std::string& choix1, const std::string& choix2, uint8_t boutons, bool& premier) {
    TFichePanelVYXMessage f;
    premier = true;
    DescriptionsCases d{};
    d[0] = {choix1, [&premier](vcl::TObject*) { premier = true; }, true};
    d[1] = {choix2, [&premier](vcl::TObject*) { premier = false; }, false};
    TVyxPanel* panel = f.CreerPanelVYXMessageAvecCheckBox(" ", texte, d, 2, true, true, 418, 118, 418);
    return AfficherMessage(true, "", " ", gmConfirmation, boutons, panel) == vcl::mrYes;
}

// Le professeur n'est plus principal d'aucune classe : l'autre principal de chacune reste seul.
void RetirerDesClassesPrincipales(uint32_t professeur) {
    std::vector<uint32_t> classes;
    ProfesseurParcourirClassesPrincipales(
        professeur,
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
            return false;
        },
        &classes);
    TTableStockage* t = UniteClasses().Table();
    for (uint32_t c : classes) {
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, c)) continue;
        const Classe k = ClasseCourante();
        if (k.ProfPrincipal == professeur) ModifierProfsPrincipauxClasse(k.ProfPrincipal2, 0);
        else if (k.ProfPrincipal2 == professeur) ModifierProfsPrincipauxClasse(k.ProfPrincipal, 0);
    }
}

} // namespace

bool AffecterClassesPrincipalesProfesseur(QWidget* ancre) {
    TTableStockage* tp = UniteProfesseurs().Table();
    TTableStockage* tc = UniteClasses().Table();
    if (!tp || !tc) return false;
    const uint32_t prof = StockageNumeroRecordCourant(tp);
    if (!prof || !SelectionnerClasses(ancre, true, true, true)) return false;
    for (uint32_t c : ElementsChoisis()) {
        TPositionSauvee garde(tc);
        if (c == 0 || (StockageAllerAuRecord(tc, c) && ClasseEstParDefaut())) {
            RetirerDesClassesPrincipales(prof);
            continue;
        }
        if (!StockageAllerAuRecord(tc, c)) continue;
        const Classe k = ClasseCourante();
        std::string nom;
        LireNomClasseCourante(nom);
        const uint32_t p1 = k.ProfPrincipal, p2 = k.ProfPrincipal2;
        bool premier = true;
        if (p1 == 0) {
            ModifierProfsPrincipauxClasse(prof, 0);
        } else if (p1 == prof || p2 == prof) {
            // déjà l'un des deux : aucun choix ne le mettrait deux fois dans la classe
            AfficherMessage(true, TraduireCle("TvlProfesseurDejaPrincipal"), "", gmSimple, mbOK);
        } else if (p2 != 0) {
            const std::string texte =
                TraduireCle("EcnProfesseurLaClasse") + " " + nom + " " + TraduireCle("EcnProfesseurADejaDesProfsPrinc");
            if (Confirmer(texte, TraduireCle("EcnProfesseurRemplacer1erProfPrinc"), TraduireCle("EcnProfesseurRemplacer2ndProfPrinc"),
                          mbOui | mbNon, premier)) {
                StockageAllerAuRecord(tc, c);
                if (premier) ModifierProfsPrincipauxClasse(prof, p2);
                else ModifierProfsPrincipauxClasse(p1, prof);
            }
        } else {
            const std::string texte = TraduireCle("EcnProfesseurLaClasse") + " " + nom + " " + TraduireCle("EcnProfesseurADejaUn1er") +
                                      " " + NomProfesseur(p1) + " " + TraduireCle("EcnProfesseurCommeProfPrincipal");
            const std::string choix1 = TraduireCle("EcnProfesseurRemplacer") + " " + NomProfesseur(p1) + " " +
                                       TraduireCle("EcnProfesseurPar") + " " + NomProfesseur(prof);
            const std::string choix2 = TraduireCle("EcnProfesseurAffecter") + " " + NomProfesseur(prof) + " " +
                                       TraduireCle("EcnProfesseurCommeSecondProfPrincipal");
            if (Confirmer(texte, choix1, choix2, mbOui | mbAnnuler, premier)) {
                StockageAllerAuRecord(tc, c);
                if (premier) ModifierProfsPrincipauxClasse(prof, 0);
                else ModifierProfsPrincipauxClasse(p1, prof);
            }
        }
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

void InstallerChoixProfesseurs() {
    DialoguesEcrans.ChoisirCiviliteProfesseur = ChoisirCiviliteProfesseur;
    DialoguesEcrans.ChoisirAutorisation = ChoisirAutorisationProfesseur;
    DialoguesEcrans.ChoisirDiscipline = ChoisirDisciplineProfesseur;
    DialoguesEcrans.AffecterClassesPrincipales = AffecterClassesPrincipalesProfesseur;
    DialoguesEcrans.ExtraireProfesseurs = OuvrirExtractionProfesseurs;
    DialoguesEcrans.CocherProfesseursParmi = CocherProfesseursParmi;
}

void RetirerChoixProfesseurs() {}

} // namespace tvl
