// The screen of a class's workload: its docking as the chooser's view 3, its refresh and layout,
// the list's cells, the period and the weeks.
#include "homework/EcranChargeDeTravail.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/QzEcrireTexte.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Couleurs.h"
#include "homework/CahierDeTexte.h"
#include "homework/ChargeDeTravail.h"
#include "homework/EcranCahierRecapFamille.h"
#include "homework/ListesRecapCahier.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {

// Shows the works a class has over the recap period, in a list beside the docked classes list. A
// refresh takes the class selected there, builds the rows from it, the period and the widths the
// last layout stored, then sets heights, title and layout; painting later finds each row by its
// position. The form, the rows and the widths are file-level objects these routines share. Refresh
// and layout do nothing until the screen is docked, and the final routine undocks before it clears
// that state.
uint32_t ClasseChargeDeTravail = 0;

using namespace vcl;

namespace {

constexpr char kColDescription[] = "ColDescription", kColPieceJointe[] = "ColPieceJointe", kColSiteInternet[] = "ColSiteInternet";
constexpr int kLargeurMatiereCharge = 180;

// Defined above ecranCharge, whose initialiser takes the addresses of its form pointer and shown
// flag. The docking keeps those addresses, so a reset assigns new values in place.
EtatEcranRecapCdT<TFicheChargeDeTravailDesClasses> etatCharge;

// The screen's rows; the widths its layout counts the works' lines at.
TLignesEcranRecapCdT<LigneChargeDeTravail> lignesCharge;
// Written by the layout and read when the request is made: the works' lines are counted at the
// latest layout's widths.
MesuresChargeDeTravail mesuresCharge;

const LigneChargeDeTravail* LigneEcranCharge(uint32_t position) { return lignesCharge.A(position); }

// Size classes' list fonts, row heights, panel widths and the files' and links' column widths.
struct MesureCharge {
    int Police, HauteurLigne, LargeurPanel, LargeurDocuments;
};
// One entry per size class, 0 to 5, read without a bounds check: a further class would need its
// own entry.
constexpr MesureCharge kMesuresCharge[] = {{7, 15, 820, 180}, {7, 16, 900, 200}, {8, 17, 980, 220},
                                           {8, 18, 1060, 240}, {8, 19, 1130, 250}, {9, 20, 1150, 250}};

// The docked classes list has rows; without a list in the window, the table has records.
bool ClassesAvecLignesCharge() {
    if (TFicheListeRessources* l = ListeRessourceRecapCahier(kVueRessourceClasses)) return l->Liste->count() > 0;
    return UniteClasses().Table() && ClassesCompter() > 0;
}

// The workload lists classes only.
constexpr ClesTitreRecapCdT kClesTitreCharge{"EcnAffRecapitulatifCahierDeTexteAucunEnseignementClasse", nullptr,
                                             "EcnAffRecapitulatifCahierDeTexteSelectionnezClasse", nullptr, "EcnAffChargeDeTravailTitrePourClasse",
                                             nullptr};

void PoserTitreCharge(TFicheChargeDeTravailDesClasses& f) {
    // The false says that classes, not groups, are listed, which is why the group keys above can
    // stay null.
    PoserTitreListeRecapCdT(f.Titre, TitreListeRecapCdT(kClesTitreCharge, ClassesAvecLignesCharge(), false, ClasseChargeDeTravail));
}

void PoserHauteursCharge(TFicheChargeDeTravailDesClasses& f) {
    // Run after a build, when the rows have changed, and in each layout, when the default row
    // height may have. The row is dereferenced unchecked, so positions must lie between 1 and the
    // row count.
    PoserHauteursRecapCdT(f.ListeCharge, NombreLignesChargeDeTravail(), 2, 3, [](uint32_t i) { return LigneEcranCharge(i)->Lignes; });
}

// Another given header of the same subject and due day comes before this one: the subject is not
// written again.
bool MatiereDejaEcriteCharge(uint32_t position) {
    // With a given header at 4, its works at 5 and a second header of the same subject and day at
    // 6, the walk from 6 passes 5, finds 4 and answers true. The position must be an existing
    // row's.
    const LigneChargeDeTravail& l = *LigneEcranCharge(position);
    for (uint32_t p = position; p > 1;) {
        const LigneChargeDeTravail& a = *LigneEcranCharge(--p);
        // Tested before the header check, so that a day header, or a header of another subject or
        // due day, ends the walk instead of matching.
        if (a.PlaceEcheance != l.PlaceEcheance || a.Matiere != l.Matiere || a.EnteteJour) break;
        if (a.EnteteDonne != 0) return true;
    }
    return false;
}

std::string LibelleDocumentCharge(uint32_t document) {
    // A document that cannot be read gives an empty label, which still takes its line in the cell.
    const auto d = LireEnregistrement<DocumentJoint>(document);
    return d ? d->Libelle.Texte() : std::string();
}

void DessinerCelluleCharge(TFicheChargeDeTravailDesClasses& f, const std::string& colonne, int row, TRect& r) {
    TVyxStringList* l = f.ListeCharge;
    // With one title row, list row 1 is position 1; row 0 gives position 0, which finds no row.
    const uint32_t position = uint32_t(row - l->FixedRows() + 1);
    const LigneChargeDeTravail* trouvee = LigneEcranCharge(position);
    if (!trouvee) return;
    const LigneChargeDeTravail& ligne = *trouvee;
    TCanvas& c = l->Canvas();
    c.Font.SetStyle(0);
    c.Font.SetColor(clBlack);
    // The list's left edge as seen from this cell. Headers are drawn from there in each column and
    // clipped to the cell, so the pieces join into one band.
    const int gauche = r.Left - l->LireAbscisseColonneNommee(colonne);
    if (ligne.EnteteJour || ligne.EnteteDonne) {
        c.Brush.Color = ligne.EnteteJour ? TColor(kCouleurOngletCahierDeTexte) : f.CouleurClaire;
        c.FillRect(r);
        c.TransparentText = true;
        c.Font.SetStyle(fsBold);
        if (ligne.EnteteJour) {
            c.Font.SetColor(clWhite);
            c.TextOutClipped(r, gauche + 2, r.Top + 2, TitreJourCharge(ligne));
        } else {
            if (!MatiereDejaEcriteCharge(position)) {
                std::string matiere = MatiereLigneCharge(ligne);
                // Measured in bold, the font it is drawn in, and cut to 176 pixels so that it ends
                // before the given text, which starts at 180.
                TQzEcrireTexte::TronquerTexte(matiere, &c, ".", kLargeurMatiereCharge - 4);
                c.TextOutClipped(r, gauche + 2, r.Top + 2, matiere);
            }
            // Back to the plain font before `donne` is measured, since its width places the
            // teachers' text 5 pixels after it.
            c.Font.SetStyle(0);
            const std::string donne = DonneLeLigneCharge(ligne);
            c.TextOutClipped(r, gauche + kLargeurMatiereCharge, r.Top + 2, donne);
            c.TextOutClipped(r, gauche + kLargeurMatiereCharge + c.TextWidth(donne) + 5, r.Top + 2, ProfesseursLigneCharge(ligne));
        }
        c.TransparentText = false;
        return;
    }
    c.Brush.Color = clWhite;
    c.FillRect(r);
    const int pas = l->DefaultRowHeight();
    int ligneCourante = 0;
    for (const bool apprendre : {true, false}) {
        const std::vector<TravailCharge>& travaux = apprendre ? ligne.AApprendre : ligne.AFaire;
        if (travaux.empty()) continue;
        if (colonne == kColDescription) {
            std::string entete;
            if (apprendre) AjouterGenreAApprendreCharge(entete);
            else AjouterGenreAFaireCharge(entete);
            c.Font.SetStyle(fsItalic);
            // The heading does not advance the count: it shares the line of its first work, whose
            // text starts LargeurEntete further right.
            c.TextOutClipped(r, r.Left + 2, r.Top + 2 + ligneCourante * pas, entete);
            c.Font.SetStyle(0);
        }
        for (const TravailCharge& t : travaux) {
            const int y = r.Top + 2 + ligneCourante * pas;
            if (colonne == kColDescription) {
                // The box's height comes from the lines counted at the build, not from the text
                // drawn, so this wrapping width and the counted one must agree.
                TRect zone{r.Left + f.LargeurEntete, y, r.Right - 2, y + t.Lignes * pas};
                c.DrawText(LireLibelleTravailAFaire(t.Travail), zone, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
            } else {
                int k = 0;
                for (const uint32_t d : t.Documents) {
                    if (DocumentJointEstFichier(d) != (colonne == kColPieceJointe)) continue;
                    c.TextOutClipped(r, r.Left + 2, y + k * pas, LibelleDocumentCharge(d));
                    ++k;
                }
            }
            // Outside the column test, so that a work's files and links stay level with its
            // description.
            ligneCourante += t.Lignes;
        }
    }
}

void DessinerTitreCharge(TFicheChargeDeTravailDesClasses& f, const std::string& colonne, TRect& r) {
    const char* cle = colonne == kColDescription   ? "EcnAffChargeDeTravailDesClassesDescription"
                      : colonne == kColPieceJointe ? "EcnAffChargeDeTravailDesClassesPiecesJointes"
                                                   : "EcnAffChargeDeTravailDesClassesSitesInternet";
    DessinerTitreColonneRecap(f.ListeCharge->Canvas(), r, f.ListeCharge->FixedColor(), cle);
}

// Built during static initialisation, so it just stores functions; they look the form up when they
// run.
TEcranAncre<TFicheChargeDeTravailDesClasses> ecranCharge = [] {
    using F = TFicheChargeDeTravailDesClasses;
    TEcranAncre<F> e = AncreEcranRecapCdT<F>(etatCharge, [] { ActualiserChargeDeTravail(0); }, DisposerChargeDeTravail,
        LibererTableChargeDeTravail);
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        SelectionnerVueRessource(kVueRessourceClasses, f.PanelDetailListe, 0);
        MultiSelectionRecapCahier(kVueRessourceClasses, false);
        TSelectionRessource& s = SelectionRessources[kVueRessourceClasses];
        // The screen shows one class, so a selection of several is cut to its first.
        if (s.Nombre() > 1) s.Remplacer(s.Premier());
        SuivreListesRecapCahier();
        // The week selector is passed as a function, looked up when asked for and null without a
        // form.
        AfficherPeriodeRecapCdT(
            etatCharge.EnPeriode, etatCharge.RafraichissementsPeriode, f.PanelDates,
            [] { return etatCharge.Fiche ? etatCharge.Fiche->ObjetDomaine : nullptr; }, [] { ActualiserChargeDeTravail(0); });
    };
    // Undoes the docking: the buttons go back to their own parent, the period chooser is removed
    // and the classes list accepts multiple selection again.
    e.SurRetirer = [](F& f) {
        DeselectionnerVueRessource();
        RendreBoutonsRecapCdT(etatCharge.Boutons, etatCharge.ParentBoutons, f.PanelTitre);
        RetirerPanelPeriodeAbsence();
        RendreListesRecapCahier();
        MultiSelectionRecapCahier(kVueRessourceClasses, true);
    };
    return e;
}();

bool AfficheCharge() { return etatCharge.Affiche; }

} // namespace

// ---------------------------------------------------------------- the form

TFicheChargeDeTravailDesClasses::TFicheChargeDeTravailDesClasses() {
    FormeEcranRecapCdT forme{.Nom = "FicheChargeDeTravailDesClasses",
                             .Fond = "PanelAffChargeDeTravailDesClasse",
                             .Contenu = "PanelTAF",
                             .Liste = "ListeCharge",
                             .LargeurLibelle = 400,
                             .ChoixListe = false,
                             .Couleur = TColor(kCouleurOngletCahierDeTexte)};
    forme.TitreContenu = [this](TVyxPanel* contenu) {
        Titre = PanneauPlat(contenu, "Titre", TAlign::alTop);
        Titre->SetHeight(24);
        Titre->SetAlignment(TAlignment::taLeftJustify);
        Titre->Font().SetStyle(fsBold);
    };
    Batir(forme, [this] { DomaineModifie(); });
    // Second names for what Batir has just made; taken before it, they would be null.
    PanelAffChargeDeTravailDesClasse = Fond;
    PanelTAF = Contenu;
    ListeCharge = Liste;

    LabelTitreAffichage->SetCaption(TraduireCle("EcnAffChargeDeTravailDesClassesTitre"));
    CouleurClaire = EclaircirCouleur(TColor(kCouleurOngletCahierDeTexte), 100);
    std::string a, b;
    AjouterGenreAApprendreCharge(a);
    AjouterGenreAFaireCharge(b);
    // The wider heading plus 11 pixels. The drawing indents the works' text by it and the layout
    // hands the same value to the line count.
    LargeurEntete = std::max(Canvas().TextWidth(a), Canvas().TextWidth(b)) + 11;

    TVyxStringList* l = ListeCharge;
    DeclarerColonnesRecapCdT(
        l, {{kColDescription, 625}, {kColPieceJointe, 250}, {kColSiteInternet, 250}},
        [this](const std::string& colonne, int, int, TRect& r) { DessinerTitreCharge(*this, colonne, r); },
        [this](const std::string& colonne, int, int row, TRect& r) { DessinerCelluleCharge(*this, colonne, row, r); });
    l->EcrireHauteurLigne(0, 34);
    SuivreLignesRecapCdT(l, AllerALigneChargeDeTravail);
    // The selection is cleared as soon as it is made, so no row stays highlighted; the current row
    // is kept apart, in lignesCharge.
    l->SurSelection = [this](TObject*) {
        ListeCharge->ViderSelection();
        ListeCharge->Invalidate();
    };
}

void TFicheChargeDeTravailDesClasses::DomaineModifie() {
    if (PrendreSemainesRecap(*ObjetDomaine, etatCharge.RafraichissementsPeriode)) ActualiserChargeDeTravail(0);
}

// ---------------------------------------------------------------- the view's routines

void AfficherChargeDeTravail(QWidget* hote, int32_t argument) { ecranCharge.Afficher(hote, argument); }

void RetirerChargeDeTravail() { ecranCharge.Retirer(); }

void ActualiserChargeDeTravail(int32_t) {
    TFicheChargeDeTravailDesClasses* f = etatCharge.Fiche;
    if (!etatCharge.Affiche || !f) return;
    DonnerDatesRecap();
    // An empty list gives class 0, even if the selection still holds one.
    ClasseChargeDeTravail = ClassesAvecLignesCharge() ? SelectionRessources[kVueRessourceClasses].Element() : 0u;
    // the walk covers the whole year's courses
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { lignesCharge.Prendre(LignesChargeDeTravail(DemandeChargeDeTravailDeLEcran())); });
    PoserHauteursCharge(*f);
    PoserTitreCharge(*f);
    DisposerChargeDeTravail();
    f->ListeCharge->Invalidate();
}

void DisposerChargeDeTravail() {
    TFicheChargeDeTravailDesClasses* f = etatCharge.Fiche;
    QWidget* hote = ecranCharge.Hote();
    if (!etatCharge.Affiche || !f || !hote) return;
    const MesureCharge m = kMesuresCharge[ClasseTailleRecapCdT()];
    TVyxStringList* l = f->ListeCharge;
    const PlaceEcranRecapCdT place = PlacerEcranRecapCdT(*f, hote, m.Police, m.HauteurLigne, m.LargeurPanel - 7, 300);
    // After the placement, which sets the row height, and before the scroll bar's width is asked,
    // which depends on the rows' total height.
    PoserHauteursCharge(*f);
    const int ascenseur = AscenseurRecapCdT(l);
    l->EcrireLargeurColonneNommee(kColPieceJointe, m.LargeurDocuments);
    l->EcrireLargeurColonneNommee(kColSiteInternet, m.LargeurDocuments);
    // In size class 3, with the full 1053 pixels granted, 1-pixel lines and no scroll bar, this
    // gives 1053 - 480 - 3 - 1 - 5 = 564. A narrow window stops at 100.
    const int description = std::max(100, place.LargeurPanel - 2 * m.LargeurDocuments - 3 * l->ListLineWidth() - ascenseur - l->ListLineWidth() - 5);
    l->EcrireLargeurColonneNommee(kColDescription, description);
    mesuresCharge = {description, f->LargeurEntete};
    PlacerBoutonsRecapCdT(etatCharge.Boutons, f->PanelTitre);
    // The resize routine may be unset, hence the test; it runs last, once the docked panel has its
    // new size.
    if (const auto& r = RegistreCoquille().VueRessource(kVueRessourceClasses).Redimensionner) r();
}

// Null while the screen is hidden, even if the form still exists.
TFicheChargeDeTravailDesClasses* FicheChargeDeTravailDesClasses() { return etatCharge.Affiche ? etatCharge.Fiche : nullptr; }

DemandeChargeDeTravail DemandeChargeDeTravailDeLEcran() {
    DemandeChargeDeTravail d{ClasseChargeDeTravail, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, mesuresCharge};
    // its lines are counted at the recap's font size, as the work given's are
    d.Mesures.Police = MesuresRecapCDT.Police;
    return d;
}

// Pointers to its rows hold until the next refresh or release.
const std::vector<LigneChargeDeTravail>* TableChargeDeTravail() { return lignesCharge.Table(); }

void LibererTableChargeDeTravail() { lignesCharge.Liberer(); }

uint32_t NombreLignesChargeDeTravail() { return lignesCharge.Nombre(); }

bool AllerALigneChargeDeTravail(uint32_t position) { return lignesCharge.Aller(position); }

// Without a current row this is a shared empty one. The reference must not be kept across a
// refresh.
const LigneChargeDeTravail& LigneChargeCourante() { return lignesCharge.Courante(); }

std::string LireProfesseursLigneCharge() {
    const LigneChargeDeTravail* l = lignesCharge.CouranteOuNul();
    return l ? ProfesseursLigneCharge(*l) : std::string();
}

bool AutoriseChargeDeTravail() {
    return AdministrationEcrans.EstAdministrateur() || (ModeEnseignant() && AutorisationProfConsulterCahierTexte(ProfesseurConnecte) != 0);
}

// Forgotten by FinaliserEcranChargeDeTravail, after which it has to be given again.
void DefinirBoutonsChoixChargeDeTravail(QWidget* boutons) { etatCharge.Boutons = boutons; }

bool ChargeDeTravailAffichee() { return etatCharge.Affiche; }

void InitialiserEcranChargeDeTravail() {
    // its period is not an absence period
    InscrireEcranHorsAbsences(AfficheCharge);
    ClasseChargeDeTravail = 0;
}

void FinaliserEcranChargeDeTravail() {
    // Undocking comes first because its hook still needs the buttons and their parent from
    // etatCharge, cleared below.
    ecranCharge.Retirer();
    ecranCharge.Finaliser();
    etatCharge = {};
    LibererTableChargeDeTravail();
    mesuresCharge = {};
    ClasseChargeDeTravail = 0;
}

} // namespace tvl
