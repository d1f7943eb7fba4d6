// The screen of the work given per teacher: its docking as the chooser's view 1, the teacher and
// class-or-group choices, its refresh and layout, the list's cells, the period and the weeks, and
// the narrowing of the classes and groups lists while it is docked.
#include "homework/EcranTravailDonne.h"

#include <QApplication>
#include <QListWidget>
#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <set>

#include "controls/CahierTextesPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Couleurs.h"
#include "homework/CahierDeTexte.h"
#include "homework/EcranCahierRecapFamille.h"
#include "homework/ListesRecapCahier.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "tables/NumerosTables.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {

// Lists the work a teacher has given to one class or group over the recap period. The teacher
// determines the sets of classes and groups he has courses in, which narrow the docked lists; the
// selection there, checked against those sets, becomes the target, and the target gives the
// subjects and then the rows. A refresh follows that order and ends with heights, titles and
// layout, while painting and the row readers just look rows up. The target, the sets, the rows and
// the description width are shared file-level state, cleared by the final routine after undocking.
CibleTravailDonne CibleTravailDonneCDT;

namespace {

// The width the works' lines are counted at: the description column as the layout left it.
int largeurDescription = 370;

// The screen's rows.
TLignesEcranRecapCdT<LigneTravailDonne> lignesEcran;

// A row's text on the current row, empty (zero) without one.
template <class R> R SurCourante(R (*lire)(const LigneTravailDonne&)) {
    // R() is an empty string for the text readers and 0.0 for the date, so the callers below need
    // no test of their own.
    const LigneTravailDonne* l = lignesEcran.CouranteOuNul();
    return l ? lire(*l) : R();
}

} // namespace

// Pointers to its rows hold until the next build or release.
const std::vector<LigneTravailDonne>* TableRecapTravailDonne() { return lignesEcran.Table(); }

void LibererTableRecapTravailDonne() { lignesEcran.Liberer(); }

uint32_t NombreLignesTravailDonne() { return lignesEcran.Nombre(); }

void ConstruireRecapTravailDonne(const CibleTravailDonne& c, const std::vector<uint32_t>& matieres) {
    // Needs no form: the period, the font size and the description width come from shared state.
    // Taking new rows also leaves none current, so a walk must start again with
    // AllerALigneTravailDonne.
    lignesEcran.Prendre(LignesTravailDonne({c, matieres, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, largeurDescription, MesuresRecapCDT.Police}));
}

bool AllerALigneTravailDonne(uint32_t position) { return lignesEcran.Aller(position); }

const LigneTravailDonne& LigneTravailDonneCourante() { return lignesEcran.Courante(); }

std::string LireTitreJourLigneTravail() { return SurCourante(TitreJourLigneTravail); }
std::string LireTitreMatiereLigneTravail() { return SurCourante(TitreMatiereLigneTravail); }
std::string LireTexteLigneTravail() { return SurCourante(TexteLigneTravail); }
// A result of 0 means there is no current row to read a date from.
double DonnerDateCahierLigneTravail() { return SurCourante(DateDonneLigneTravail); }
std::string LireDateCahierLigneTravail() { return SurCourante(DateCahierLigneTravail); }
std::string LireDocumentsLigneTravail() { return SurCourante(DocumentsLigneTravail); }
std::string LireSitesLigneTravail() { return SurCourante(SitesLigneTravail); }

using namespace vcl;

namespace {

// These names both declare the columns and choose what is drawn in them, so the two uses must keep
// the same constants.
constexpr char kColDescriptionTAF[] = "ColDescriptionTAF", kColDateCDT[] = "ColDateCDT", kColNomDocAttache[] = "ColNomDocAttache",
               kColNomURL[] = "ColNomURL";
constexpr TColor kCouleurTitreTravailDonne = 10066227;

// Adds to the common docking state what depends on the teacher. The docking holds addresses inside
// this object, so it is reset by assignment and not replaced.
struct EtatTravailDonne : EtatEcranRecapCdT<TFicheRecapitulatifCahierTexte> {
    // The teacher chosen without a connected teacher (0: not chosen yet), and where he teaches.
    uint32_t Professeur = 0;
    // Both sets belong to ProfesseurDesListes and are filled together. Its initial 0 differs from
    // a real teacher's number, so a refresh then fills them.
    std::set<uint32_t> Classes, Groupes;
    uint32_t ProfesseurDesListes = 0;
};
EtatTravailDonne etatTravailDonne;

// Size classes' list fonts, row heights, and the date, document and link widths.
struct MesureTravailDonne {
    int Police, HauteurLigne, LargeurPanel, Date, Documents, Sites;
};
// Indexed by size class, 0 to 5, without a bounds check. LargeurPanel is the whole content panel;
// the description column gets what the other three leave.
constexpr MesureTravailDonne kMesuresTravailDonne[] = {{7, 15, 700, 70, 160, 160}, {7, 16, 800, 80, 190, 190}, {8, 17, 900, 85, 220, 220},
                                                       {8, 18, 1000, 90, 240, 240}, {8, 19, 1100, 90, 265, 265}, {9, 20, 1150, 90, 265, 265}};

// The target's Groupes flag is the one switch between classes and groups: the docked view, the
// selection read and the set checked all follow it.
int VueListeTravailDonne() { return CibleTravailDonneCDT.Groupes ? kVueRessourceGroupes : kVueRessourceClasses; }

// The docked list has rows; without a list in the window, the teacher has a course in a class
// (group), which is what the list keeps.
bool ListeAvecLignesTravailDonne(int vue) {
    if (TFicheListeRessources* l = ListeRessourceRecapCahier(vue)) return l->Liste->count() > 0;
    return !(vue == kVueRessourceGroupes ? etatTravailDonne.Groupes : etatTravailDonne.Classes).empty();
}

// The classes and groups where the teacher has a course, read again, and both lists refilled.
void RemplirListesTravailDonne() {
    EtatTravailDonne& s = etatTravailDonne;
    // Emptied first, since the walk just adds: otherwise the previous teacher's classes and groups
    // would remain.
    s.Classes.clear();
    s.Groupes.clear();
    s.ProfesseurDesListes = ProfesseurRecapTravailDonne();
    ParcourirCoursProfesseur(s.ProfesseurDesListes, [&s] {
        const Cours& c = CoursCourant();
        // A course may have no class or no group, and 0 is not kept. Several courses in the same
        // class give one entry.
        if (c.Classe) s.Classes.insert(c.Classe);
        if (c.Groupe) s.Groupes.insert(c.Groupe);
        return false;
    });
    // Refilled once the sets are complete, because RetenirDansListesTravailDonne decides from them
    // which entries stay.
    RemplirListeClassesCourante();
    RemplirListeGroupesCourante();
}

void PoserCibleTravailDonne() {
    const int vue = VueListeTravailDonne();
    // No rows means no target, whatever the selection still holds.
    CibleTravailDonneCDT.Numero = ListeAvecLignesTravailDonne(vue) ? SelectionRessources[vue].Element() : 0u;
    CibleTravailDonneCDT.Professeur = ProfesseurRecapTravailDonne();
    if (CibleTravailDonneCDT.Numero != 0) {
        // a row the narrowed list no longer holds is no target
        const std::set<uint32_t>& lieux = CibleTravailDonneCDT.Groupes ? etatTravailDonne.Groupes : etatTravailDonne.Classes;
        // With class 12 selected, changing to a teacher whose classes are 5 and 9 sets the number
        // to 0. The sets must therefore already be this teacher's, which the refresh sees to
        // before it calls here.
        if (!lieux.count(CibleTravailDonneCDT.Numero)) CibleTravailDonneCDT.Numero = 0;
    }
}

// The escapes keep each accented letter of the last two keys as one byte; typed directly in a
// UTF-8 source, it would take two and make a different key.
constexpr ClesTitreRecapCdT kClesTitreTravailDonne{
    "EcnAffRecapitulatifCahierDeTexteAucunEnseignementClasse",  "EcnAffRecapitulatifCahierDeTexteAucunEnseignementGroupe",
    "EcnAffRecapitulatifCahierDeTexteSelectionnezClasse",       "EcnAffRecapitulatifCahierDeTexteSelectionnezGroupe",
    "EcnAffRecapitulatifCahierTexteTitreTravailDonn\xE9\xE0la", "EcnAffRecapitulatifCahierTexteTitreTravailDonn\xE9\xE0"};

void PoserTitresTravailDonne(TFicheRecapitulatifCahierTexte& f, const std::vector<uint32_t>& matieres) {
    // A connected teacher gets a title that stands alone, his combo being hidden; otherwise the
    // title leads into the combo beside it.
    f.LabelTitreAffichage->SetCaption(ModeEnseignant() ? " " + TraduireCle("EcnAffRecapitulatifCahierTexteTitreProfesseur")
                                                       : " " + TraduireCle("EcnAffRecapitulatifCahierTexteTitreSPR") + "  ");
    // one subject given: its name after the class's (group's)
    const auto suite = [&matieres] { return matieres.size() == 1 ? " - " + LireLibelleMatiere(matieres.front()) : std::string(); };
    // The suffix is passed as a function, which holds `matieres` by reference and so must not
    // outlive this call.
    PoserTitreListeRecapCdT(f.LabelTitre, TitreListeRecapCdT(kClesTitreTravailDonne, ListeAvecLignesTravailDonne(VueListeTravailDonne()),
                                                             CibleTravailDonneCDT.Groupes, CibleTravailDonneCDT.Numero, suite));
}

// The screen's row shown at that row of the list, null outside them.
const LigneTravailDonne* LigneListeTravailDonne(TVyxStringList& l, int row) {
    // Tested while still signed: the title row gives -1, which would become a huge position once
    // converted. List row 1 gives 0, hence position 1.
    const int i = row - l.FixedRows();
    return i >= 0 ? lignesEcran.A(uint32_t(i) + 1) : nullptr;
}

void PoserHauteursTravailDonne(TFicheRecapitulatifCahierTexte& f) {
    // The gap added to each row is the width of the list's lines. Rows are dereferenced unchecked,
    // so this must follow the build whose count it uses.
    PoserHauteursRecapCdT(f.ListeTravail, lignesEcran.Nombre(), 1, f.ListeTravail->ListLineWidth(), [](uint32_t i) { return lignesEcran.A(i)->Lignes; });
}

void DessinerCelluleTravailDonne(TFicheRecapitulatifCahierTexte& f, const std::string& colonne, int row, TRect& r) {
    TVyxStringList* l = f.ListeTravail;
    const LigneTravailDonne* trouvee = LigneListeTravailDonne(*l, row);
    if (!trouvee) return;
    const LigneTravailDonne& ligne = *trouvee;
    TCanvas& c = l->Canvas();
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(0);
    if (ligne.EnteteJour || ligne.EnteteMatiere) {
        c.Brush.Color = ligne.EnteteJour ? TColor(kCouleurOngletCahierDeTexte) : EclaircirCouleur(TColor(kCouleurOngletCahierDeTexte), 100);
        c.FillRect(r);
        c.Font.SetStyle(fsBold);
        // A day's band has white text on the full colour, a subject's has black text on the
        // lighter shade.
        c.Font.SetColor(ligne.EnteteJour ? clWhite : clBlack);
        c.TransparentText = true;
        // one band over the whole width: the text starts at the list's left edge
        const int x = r.Left - l->LireAbscisseColonneNommee(colonne) + 2;
        // Each column draws the same text from the same start, clipped to its own cell, so the
        // band reads as one.
        c.TextOutClipped(r, x, r.Top + 2, ligne.EnteteJour ? TitreJourLigneTravail(ligne) : TitreMatiereLigneTravail(ligne));
        c.TransparentText = false;
        return;
    }
    c.Brush.Color = clWhite;
    c.FillRect(r);
    // A margin of 2 pixels left and right; the hint's test in ListeMouseMove adds the same 4.
    TRect t{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom};
    if (colonne == kColDescriptionTAF) c.DrawText(TexteLigneTravail(ligne), t, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    else if (colonne == kColDateCDT) c.DrawText(DateCahierLigneTravail(ligne), t, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    else c.DrawText(colonne == kColNomDocAttache ? DocumentsLigneTravail(ligne) : SitesLigneTravail(ligne), t, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

void DessinerTitreTravailDonne(TFicheRecapitulatifCahierTexte& f, const std::string& colonne, TRect& r) {
    const char* cle = colonne == kColDescriptionTAF ? "EcnClientDescription"
                      : colonne == kColDateCDT      ? "EcnAffRecapitulatifCahierTexteDonnele"
                      : colonne == kColNomDocAttache ? "EcnAffCahierTexteListeTitreDocAttache"
                                                     : "EcnAffCahierTexteListeTitreURL";
    DessinerTitreColonneRecap(f.ListeTravail->Canvas(), r, f.ListeTravail->FixedColor(), cle);
}

TEcranAncre<TFicheRecapitulatifCahierTexte> ecranTravailDonne = [] {
    using F = TFicheRecapitulatifCahierTexte;
    TEcranAncre<F> e = AncreEcranRecapCdT<F>(etatTravailDonne, [] { ActualiserRecapTravailDonne(0); }, DisposerRecapTravailDonne,
        LibererTableRecapTravailDonne);
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // The sets and lists are filled for the teacher before a view is docked and its selection
        // reduced to one element.
        RemplirListesTravailDonne();
        f.CBChoixListeClasseGroupeChange();
        AfficherPeriodeRecapCdT(
            etatTravailDonne.EnPeriode, etatTravailDonne.RafraichissementsPeriode, f.PanelDates,
            [] { return etatTravailDonne.Fiche ? etatTravailDonne.Fiche->ObjetDomaine : nullptr; }, [] { ActualiserRecapTravailDonne(0); });
        SuivreListesRecapCahier();
    };
    e.SurRetirer = [](F& f) {
        DeselectionnerVueRessource();
        RendreBoutonsRecapCdT(etatTravailDonne.Boutons, etatTravailDonne.ParentBoutons, f.PanelTitre);
        RetirerPanelPeriodeAbsence();
        RendreListesRecapCahier();
        // Both views get multiple selection back, since the user may have changed from classes to
        // groups while the screen was docked.
        MultiSelectionRecapCahier(kVueRessourceClasses, true);
        MultiSelectionRecapCahier(kVueRessourceGroupes, true);
    };
    e.SurDetacher = [](F&) {
        // every class and group is listed again
        RemplirListeClassesCourante();
        RemplirListeGroupesCourante();
    };
    return e;
}();

bool AfficheTravailDonne() { return etatTravailDonne.Affiche; }

} // namespace


// ---------------------------------------------------------------- the form

TFicheRecapitulatifCahierTexte::TFicheRecapitulatifCahierTexte() {
    FormeEcranRecapCdT forme{.Nom = "FicheRecapitulatifCahierTexte",
                             .Fond = "PanelAffRecapitulatifCahierTexte",
                             .Contenu = "PanelCahierTexte",
                             .Liste = "ListeTravail",
                             .LargeurLibelle = 160,
                             .ChoixListe = true,
                             .Couleur = kCouleurTitreTravailDonne};
    // Runs inside Batir. The bounds set here are first values: the layout later places the panel
    // after the title and sizes the combo to match.
    forme.DansTitre = [this](TVyxPanel* titre) {
        PanelNomProfesseur = PanneauPlat(titre, "PanelNomProfesseur", TAlign::alNone);
        PanelNomProfesseur->SetBounds(170, 2, 200, 22);
        CBChoixProfesseur = vcl::Child<QComboBox>(PanelNomProfesseur, "CBChoixProfesseur");
        CBChoixProfesseur->setGeometry(0, 0, 200, 22);
    };
    forme.TitreContenu = [this](TVyxPanel* contenu) {
        PanelCDTTitre = PanneauPlat(contenu, "PanelCDTTitre", TAlign::alTop);
        PanelCDTTitre->SetHeight(24);
        LabelTitre = vcl::Child<TLabel>(PanelCDTTitre, "LabelTitre");
        LabelTitre->SetBounds(0, 4, 900, 16);
        LabelTitre->Font().SetStyle(fsBold);
    };
    Batir(forme, [this] { DomaineModifie(); });
    PanelAffRecapitulatifCahierTexte = Fond;
    PanelCahierTexte = Contenu;
    ListeTravail = Liste;
    // Rows are not selectable here; the list's walk sets the current one.
    ListeTravail->SetVyxOptions(SansSelection);

    if (ModeEnseignant()) {
        // The combo stays empty and unconnected in this mode, as ProfesseurRecapTravailDonne then
        // answers with the connected teacher.
        static_cast<QWidget*>(PanelNomProfesseur)->setVisible(false);
    } else {
        // taken again at every docking: a teacher kept from before may belong to another base
        const TSelectionRessource& selection = SelectionRessources[kVueRessourceProfesseurs];
        // The first teacher selected elsewhere, or number 2 without a selection, the same fallback
        // as in ProfesseurRecapTravailDonne.
        etatTravailDonne.Professeur = selection.Nombre() > 0 ? selection.Premier() : 2;
        // the current teachers with a name, by name and first name
        struct Nomme {
            uint32_t Numero;
            std::string Nom, Prenom;
        };
        std::vector<Nomme> profs;
        // The callback captures nothing; the vector reaches it through the untyped pointer passed
        // last, and the cast must match that type.
        ProfesseursParcourir(
            [](void* p) {
                const Professeur& r = ProfesseurCourant();
                if (r.Nom.Longueur > 0 && !r.Historique)
                    static_cast<std::vector<Nomme>*>(p)->push_back({NumeroCourant(UniteProfesseurs()), r.Nom.Texte(), r.Prenom.Texte()});
                return false;
            },
            &profs);
        std::stable_sort(profs.begin(), profs.end(), [](const Nomme& a, const Nomme& b) {
            // The first name decides between equal names, so Martin Anne comes before Martin Paul.
            // Case is ignored, and full namesakes keep the walk's order.
            const int n = win::CompareIgnoreCase1252(a.Nom, b.Nom);
            return n != 0 ? n < 0 : win::CompareIgnoreCase1252(a.Prenom, b.Prenom) < 0;
        });
        for (const Nomme& p : profs) {
            // Filled in step with the combo: entry i of one is entry i of the other, which
            // CBChoixProfesseurChange relies on.
            ProfesseursCombo.push_back(p.Numero);
            CBChoixProfesseur->addItem(win::ToQString((p.Nom + " " + p.Prenom).substr(0, 47)));
        }
        const auto i = std::find(ProfesseursCombo.begin(), ProfesseursCombo.end(), etatTravailDonne.Professeur);
        // A teacher who is not in the combo, such as one without a name, leaves it blank but
        // remains the one the screen works on.
        CBChoixProfesseur->setCurrentIndex(i == ProfesseursCombo.end() ? -1 : int(i - ProfesseursCombo.begin()));
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // filling the combo starts no refresh.
        QObject::connect(CBChoixProfesseur, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { CBChoixProfesseurChange(i); });
    }
    CBChoixListeClasseGroupe->setCurrentIndex(CibleTravailDonneCDT.Groupes ? 1 : 0);
    QObject::connect(CBChoixListeClasseGroupe, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        // Set before the view is changed, because the next call reads it to know which list to
        // dock.
        CibleTravailDonneCDT.Groupes = i == 1;
        CBChoixListeClasseGroupeChange();
        ActualiserRecapTravailDonne(0);
    });

    TVyxStringList* l = ListeTravail;
    DeclarerColonnesRecapCdT(
        l, {{kColDescriptionTAF, 370}, {kColDateCDT, 90}, {kColNomDocAttache, 265}, {kColNomURL, 265}},
        [this](const std::string& colonne, int, int, TRect& r) { DessinerTitreTravailDonne(*this, colonne, r); },
        [this](const std::string& colonne, int, int row, TRect& r) { DessinerCelluleTravailDonne(*this, colonne, row, r); });
    l->EcrireHauteurLigne(0, 34);
    SuivreLignesRecapCdT(l, AllerALigneTravailDonne);
    l->ShowHint = true;
    l->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeMouseMove(x, y); };
}

// Over the files or links of a work, their labels as the hint, only when they do not fit the column.
void TFicheRecapitulatifCahierTexte::ListeMouseMove(int x, int y) {
    TVyxStringList* l = ListeTravail;
    const TListCoord c = l->CelluleSousSouris(x, y);
    std::string hint;
    // Null over the title row and below the last row, which leaves the hint empty.
    const LigneTravailDonne* ligne = c.Y < l->RowCount() ? LigneListeTravailDonne(*l, c.Y) : nullptr;
    if (ligne && !ligne->EnteteJour) {
        const std::string colonne = l->LireNomColonneAffichee(c.X + 1);
        if (colonne == kColNomDocAttache || colonne == kColNomURL) {
            hint = colonne == kColNomDocAttache ? DocumentsLigneTravail(*ligne) : SitesLigneTravail(*ligne);
            // In a 240-pixel column a text of 236 fits and gives no hint, while one of 237 gives
            // its full text.
            if (hint == "-" || l->Canvas().TextWidth(hint) + 4 <= l->LireLargeurColonneNommee(colonne)) hint.clear();
        }
    }
    // Set on each move, even to nothing, so that the hint of a cell just left does not linger.
    l->SetHint(hint);
}

bool TFicheRecapitulatifCahierTexte::Groupes() const { return CibleTravailDonneCDT.Groupes; }

void TFicheRecapitulatifCahierTexte::CBChoixProfesseurChange(int index) {
    // Also rejects -1, the index of a combo without a choice.
    if (index < 0 || index >= int(ProfesseursCombo.size())) return;
    etatTravailDonne.Professeur = ProfesseursCombo[size_t(index)];
    // Written to the shared selection too, because the form's constructor takes its teacher from
    // there.
    if (!ModeEnseignant()) SelectionRessources[kVueRessourceProfesseurs].Remplacer(etatTravailDonne.Professeur);
    RemplirListesTravailDonne();
    ActualiserRecapTravailDonne(0);
}

void TFicheRecapitulatifCahierTexte::CBChoixListeClasseGroupeChange() {
    const int vue = VueListeTravailDonne();
    // The view is docked first, then limited to a single selection; an existing selection of
    // several is cut to its first, since the target is one class or group.
    SelectionnerVueRessource(vue, PanelDetailListe, 0);
    MultiSelectionRecapCahier(vue, false);
    TSelectionRessource& s = SelectionRessources[vue];
    if (s.Nombre() > 1) s.Remplacer(s.Premier());
}

void TFicheRecapitulatifCahierTexte::DomaineModifie() {
    if (PrendreSemainesRecap(*ObjetDomaine, etatTravailDonne.RafraichissementsPeriode)) ActualiserRecapTravailDonne(0);
}

// ---------------------------------------------------------------- the view's routines

void AfficherRecapTravailDonne(QWidget* hote, int32_t argument) { ecranTravailDonne.Afficher(hote, argument); }

void RetirerRecapTravailDonne() { ecranTravailDonne.Retirer(); }

void ActualiserRecapTravailDonne(int32_t) {
    TFicheRecapitulatifCahierTexte* f = etatTravailDonne.Fiche;
    // The combos and the week selector can call this freely: nothing happens unless the screen is
    // shown.
    if (!etatTravailDonne.Affiche || !f) return;
    DonnerDatesRecap();
    // Catches a change of teacher that did not go through the combo. It has to come before the
    // target is set, which is checked against the sets.
    if (etatTravailDonne.ProfesseurDesListes != ProfesseurRecapTravailDonne()) RemplirListesTravailDonne();
    PoserCibleTravailDonne();
    // Found once for both uses: the rows are built from these subjects, and the title names the
    // subject when there is just one.
    const std::vector<uint32_t> matieres = ListerMatieresTravailDonne(CibleTravailDonneCDT, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin);
    ConstruireRecapTravailDonne(CibleTravailDonneCDT, matieres);
    PoserHauteursTravailDonne(*f);
    PoserTitresTravailDonne(*f, matieres);
    DisposerRecapTravailDonne();
    f->ListeTravail->Invalidate();
}

void DisposerRecapTravailDonne() {
    TFicheRecapitulatifCahierTexte* f = etatTravailDonne.Fiche;
    QWidget* hote = ecranTravailDonne.Hote();
    if (!etatTravailDonne.Affiche || !f || !hote) return;
    const int classe = ClasseTailleRecapCdT();
    const MesureTravailDonne m = kMesuresTravailDonne[classe];
    TVyxStringList* l = f->ListeTravail;
    const PlaceEcranRecapCdT place =
        PlacerEcranRecapCdT(*f, hote, m.Police, m.HauteurLigne, m.LargeurPanel - 5, 300);
    // Size classes 3 to 5 get a 200-pixel combo, 0 to 2 one of 140.
    const int combo = classe + 1 > 3 ? 200 : 140;
    f->PanelNomProfesseur->SetBounds(f->LabelTitreAffichage->Left() + f->LabelTitreAffichage->Width() + 5, 2, combo, 22);
    f->CBChoixProfesseur->setGeometry(0, 0, combo, 22);
    l->EcrireLargeurColonneNommee(kColDateCDT, m.Date);
    l->EcrireLargeurColonneNommee(kColNomDocAttache, m.Documents);
    l->EcrireLargeurColonneNommee(kColNomURL, m.Sites);
    // The placement may have changed the row height, and the scroll bar's width depends on the
    // rows' total height, so the heights are set between the two.
    PoserHauteursTravailDonne(*f);
    const int ascenseur = AscenseurRecapCdT(l);
    // In size class 5, with the full 1145 pixels granted, 1-pixel lines and no scroll bar: 1145 -
    // 90 - 265 - 265 - 4 - 10 = 511. It does not go below 60.
    const int description = std::max(60, place.LargeurPanel - m.Date - m.Documents - m.Sites - 4 * l->ListLineWidth() - ascenseur - 10);
    l->EcrireLargeurColonneNommee(kColDescriptionTAF, description);
    // Read at the next build, which counts each work's lines at this width.
    largeurDescription = description;
    PlacerBoutonsRecapCdT(etatTravailDonne.Boutons, f->PanelTitre);
    // The routine is that of the view docked now, classes or groups, and may be unset.
    if (const auto& r = RegistreCoquille().VueRessource(VueListeTravailDonne()).Redimensionner) r();
}

TFicheRecapitulatifCahierTexte* FicheRecapitulatifCahierTexte() { return etatTravailDonne.Affiche ? etatTravailDonne.Fiche : nullptr; }

uint32_t ProfesseurRecapTravailDonne() {
    // The connected teacher takes precedence over a choice left in the state.
    if (ModeEnseignant()) return ProfesseurConnecte;
    return etatTravailDonne.Professeur != 0 ? etatTravailDonne.Professeur : 2;
}

bool RetenirDansListesTravailDonne(GenreListe genre, uint32_t numero) {
    // The filter stays installed while the screen is hidden, so it must then keep each entry, or
    // other screens' lists would be narrowed as well.
    if (!etatTravailDonne.Affiche) return true;
    const std::set<uint32_t>& lieux = genre == GenreListe::Classes ? etatTravailDonne.Classes : etatTravailDonne.Groupes;
    return lieux.count(numero) != 0;
}

// The docking borrows this panel while shown. The final routine forgets it, after which it has to
// be given again.
void DefinirBoutonsChoixTravailDonne(QWidget* boutons) { etatTravailDonne.Boutons = boutons; }

bool RecapTravailDonneAffiche() { return etatTravailDonne.Affiche; }

void InitialiserEcranTravailDonne() {
    CibleTravailDonneCDT = {};
    // its period is not an absence period
    InscrireEcranHorsAbsences(AfficheTravailDonne);
    // Installed once here and left in place until the final routine; whether it narrows anything
    // depends on the screen being shown.
    CahierTextesEcrans.RetenirDansListes = RetenirDansListesTravailDonne;
}

void FinaliserEcranTravailDonne() {
    // Undocked while the state still holds the form, the buttons and their parent, which the hook
    // needs to give them back.
    ecranTravailDonne.Retirer();
    ecranTravailDonne.Finaliser();
    // Replaced by a function that keeps each entry, not by an empty one, so the lists can still
    // call it.
    CahierTextesEcrans.RetenirDansListes = [](GenreListe, uint32_t) { return true; };
    etatTravailDonne = {};
    CibleTravailDonneCDT = {};
    LibererTableRecapTravailDonne();
}

} // namespace tvl
