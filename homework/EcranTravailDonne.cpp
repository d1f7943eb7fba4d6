// The screen of the work given per teacher: its docking as the chooser's view 1, the teacher and
// class-or-group choices, its refresh and layout, the list's cells, the period and the weeks, and
// the narrowing of the classes and groups lists while it is docked.
#include "homework/EcranTravailDonne.h"

#include <QApplication>
#include <QListWidget>
#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <optional>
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
#include "homework/ListesRecapCahier.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LiensPagePunitions.h"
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

CibleTravailDonne CibleTravailDonneCDT;

namespace {

// The width the works' lines are counted at: the description column as the layout left it.
int largeurDescription = 370;

// The screen's rows, and the position of the current one (from 1, 0 none).
std::optional<std::vector<LigneTravailDonne>> lignesEcran;
uint32_t courante = 0;

const LigneTravailDonne* LigneOuNulTravailDonne() {
    return lignesEcran && courante >= 1 && courante <= lignesEcran->size() ? &(*lignesEcran)[courante - 1] : nullptr;
}

// A row's text on the current row, empty (zero) without one.
template <class R> R SurCourante(R (*lire)(const LigneTravailDonne&)) {
    const LigneTravailDonne* l = LigneOuNulTravailDonne();
    return l ? lire(*l) : R();
}

} // namespace

const std::vector<LigneTravailDonne>* TableRecapTravailDonne() { return lignesEcran ? &*lignesEcran : nullptr; }

void LibererTableRecapTravailDonne() {
    lignesEcran.reset();
    courante = 0;
}

uint32_t NombreLignesTravailDonne() { return lignesEcran ? uint32_t(lignesEcran->size()) : 0; }

void ConstruireRecapTravailDonne(const CibleTravailDonne& c, const std::vector<uint32_t>& matieres) {
    lignesEcran = LignesTravailDonne({c, matieres, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, largeurDescription, MesuresRecapCDT.Police});
    courante = 0;
}

bool AllerALigneTravailDonne(uint32_t position) {
    if (!lignesEcran || position < 1 || position > lignesEcran->size()) return false;
    courante = position;
    return true;
}

const LigneTravailDonne& LigneTravailDonneCourante() {
    static const LigneTravailDonne vide;
    const LigneTravailDonne* l = LigneOuNulTravailDonne();
    return l ? *l : vide;
}

std::string LireTitreJourLigneTravail() { return SurCourante(TitreJourLigneTravail); }
std::string LireTitreMatiereLigneTravail() { return SurCourante(TitreMatiereLigneTravail); }
std::string LireTexteLigneTravail() { return SurCourante(TexteLigneTravail); }
double DonnerDateCahierLigneTravail() { return SurCourante(DateDonneLigneTravail); }
std::string LireDateCahierLigneTravail() { return SurCourante(DateCahierLigneTravail); }
std::string LireDocumentsLigneTravail() { return SurCourante(DocumentsLigneTravail); }
std::string LireSitesLigneTravail() { return SurCourante(SitesLigneTravail); }

using namespace vcl;

namespace {

constexpr char kColDescriptionTAF[] = "ColDescriptionTAF", kColDateCDT[] = "ColDateCDT", kColNomDocAttache[] = "ColNomDocAttache",
               kColNomURL[] = "ColNomURL";
constexpr TColor kCouleurTitreTravailDonne = 10066227;

struct EtatTravailDonne {
    bool Affiche = false;
    TFicheRecapitulatifCahierTexte* Fiche = nullptr;
    QWidget* Boutons = nullptr;
    QWidget* ParentBoutons = nullptr;
    bool EnPeriode = false;
    int RafraichissementsPeriode = 0;
    // The teacher chosen without a connected teacher (0: not chosen yet), and where he teaches.
    uint32_t Professeur = 0;
    std::set<uint32_t> Classes, Groupes;
    uint32_t ProfesseurDesListes = 0;
};
EtatTravailDonne etatTravailDonne;

// Size classes' list fonts, row heights, and the date, document and link widths.
struct MesureTravailDonne {
    int Police, HauteurLigne, LargeurPanel, Date, Documents, Sites;
};
constexpr MesureTravailDonne kMesuresTravailDonne[] = {{7, 15, 700, 70, 160, 160}, {7, 16, 800, 80, 190, 190}, {8, 17, 900, 85, 220, 220},
                                                       {8, 18, 1000, 90, 240, 240}, {8, 19, 1100, 90, 265, 265}, {9, 20, 1150, 90, 265, 265}};

int ClasseTailleTravailDonne() {
    return DispositionFenetrePrincipale ? std::clamp(ClasseLargeurEcran(*DispositionFenetrePrincipale), 0, 5) : 4;
}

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
    s.Classes.clear();
    s.Groupes.clear();
    s.ProfesseurDesListes = ProfesseurRecapTravailDonne();
    ParcourirCoursProfesseur(s.ProfesseurDesListes, [&s] {
        const Cours& c = CoursCourant();
        if (c.Classe) s.Classes.insert(c.Classe);
        if (c.Groupe) s.Groupes.insert(c.Groupe);
        return false;
    });
    RemplirListeClassesCourante();
    RemplirListeGroupesCourante();
}

void PoserCibleTravailDonne() {
    const int vue = VueListeTravailDonne();
    CibleTravailDonneCDT.Numero = ListeAvecLignesTravailDonne(vue) ? SelectionRessources[vue].Element() : 0u;
    CibleTravailDonneCDT.Professeur = ProfesseurRecapTravailDonne();
    if (CibleTravailDonneCDT.Numero != 0) {
        // a row the narrowed list no longer holds is no target
        const std::set<uint32_t>& lieux = CibleTravailDonneCDT.Groupes ? etatTravailDonne.Groupes : etatTravailDonne.Classes;
        if (!lieux.count(CibleTravailDonneCDT.Numero)) CibleTravailDonneCDT.Numero = 0;
    }
}

void PoserTitresTravailDonne(TFicheRecapitulatifCahierTexte& f, const std::vector<uint32_t>& matieres) {
    f.LabelTitreAffichage->SetCaption(ModeEnseignant() ? " " + TraduireCle("EcnAffRecapitulatifCahierTexteTitreProfesseur")
                                                       : " " + TraduireCle("EcnAffRecapitulatifCahierTexteTitreSPR") + "  ");
    const bool groupes = CibleTravailDonneCDT.Groupes;
    std::string t;
    TColor couleur = clBlack;
    if (!ListeAvecLignesTravailDonne(VueListeTravailDonne())) {
        t = TraduireCle(groupes ? "EcnAffRecapitulatifCahierDeTexteAucunEnseignementGroupe" : "EcnAffRecapitulatifCahierDeTexteAucunEnseignementClasse");
        couleur = clRed;
    } else if (CibleTravailDonneCDT.Numero == 0) {
        t = TraduireCle(groupes ? "EcnAffRecapitulatifCahierDeTexteSelectionnezGroupe" : "EcnAffRecapitulatifCahierDeTexteSelectionnezClasse");
        couleur = clRed;
    } else {
        std::string nom;
        if (groupes) GroupeDonnerNomDe(CibleTravailDonneCDT.Numero, nom);
        else LireNomClasse(CibleTravailDonneCDT.Numero, nom);
        t = TraduireCle(groupes ? "EcnAffRecapitulatifCahierTexteTitreTravailDonn\xE9\xE0" : "EcnAffRecapitulatifCahierTexteTitreTravailDonn\xE9\xE0la") +
            " " + nom;
        if (matieres.size() == 1) t += " - " + LireLibelleMatiere(matieres.front());
    }
    f.LabelTitre->Font().SetColor(couleur);
    f.LabelTitre->SetCaption("  " + t);
}

// The screen's row shown at that row of the list, null outside them.
const LigneTravailDonne* LigneListeTravailDonne(TVyxStringList& l, int row) {
    const std::vector<LigneTravailDonne>* v = TableRecapTravailDonne();
    const int i = row - l.FixedRows();
    return v && i >= 0 && size_t(i) < v->size() ? &(*v)[size_t(i)] : nullptr;
}

void PoserHauteursTravailDonne(TFicheRecapitulatifCahierTexte& f) {
    TVyxStringList* l = f.ListeTravail;
    const std::vector<LigneTravailDonne>* v = TableRecapTravailDonne();
    const size_t n = v ? v->size() : 0;
    l->DefinirNombreLignes(int(n), 1, 0);
    const int h = l->DefaultRowHeight() + l->ListLineWidth();
    for (size_t i = 0; i < n; ++i) l->EcrireHauteurLigne(int(i) + l->FixedRows(), h * std::max(1, (*v)[i].Lignes));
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
        c.Font.SetColor(ligne.EnteteJour ? clWhite : clBlack);
        c.TransparentText = true;
        // one band over the whole width: the text starts at the list's left edge
        const int x = r.Left - l->LireAbscisseColonneNommee(colonne) + 2;
        c.TextOutClipped(r, x, r.Top + 2, ligne.EnteteJour ? TitreJourLigneTravail(ligne) : TitreMatiereLigneTravail(ligne));
        c.TransparentText = false;
        return;
    }
    c.Brush.Color = clWhite;
    c.FillRect(r);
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

void ModificationPeriodeTravailDonne(TFichePeriodeAbsence*, const PeriodeDates& p) {
    ++etatTravailDonne.RafraichissementsPeriode;
    PrendrePeriodeRecap(p, etatTravailDonne.Fiche ? etatTravailDonne.Fiche->ObjetDomaine : nullptr);
    if (!etatTravailDonne.EnPeriode) ActualiserRecapTravailDonne(0);
}

TEcranAncre<TFicheRecapitulatifCahierTexte> ecranTravailDonne = [] {
    using F = TFicheRecapitulatifCahierTexte;
    TEcranAncre<F> e(&etatTravailDonne.Fiche, &etatTravailDonne.Affiche);
    e.Panneaux = {&F::PanelAffRecapitulatifCahierTexte};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        RemplirListesTravailDonne();
        f.CBChoixListeClasseGroupeChange();
        etatTravailDonne.EnPeriode = true;
        DonnerDatesRecap();
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeRecapCDT.Dates, f.PanelDates->Font().Color(), ModificationPeriodeTravailDonne);
        etatTravailDonne.EnPeriode = false;
        DonnerDatesRecap();
        SuivreListesRecapCahier();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        if (QWidget* b = etatTravailDonne.Boutons) {
            etatTravailDonne.ParentBoutons = b->parentWidget();
            b->setParent(f.PanelTitre);
            b->move(std::max(0, f.PanelTitre->width() - b->width() - 4), std::max(0, (f.PanelTitre->height() - b->height()) / 2));
            b->show();
            b->raise();
        }
        ActualiserRecapTravailDonne(0);
    };
    e.SurRetirer = [](F& f) {
        DeselectionnerVueRessource();
        if (QWidget* b = etatTravailDonne.Boutons; b && b->parentWidget() == f.PanelTitre) b->setParent(etatTravailDonne.ParentBoutons);
        RetirerPanelPeriodeAbsence();
        RendreListesRecapCahier();
        MultiSelectionRecapCahier(kVueRessourceClasses, true);
        MultiSelectionRecapCahier(kVueRessourceGroupes, true);
    };
    e.SurDetacher = [](F&) {
        // every class and group is listed again
        RemplirListeClassesCourante();
        RemplirListeGroupesCourante();
    };
    e.SurRendre = [](F&) { LibererTableRecapTravailDonne(); };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerRecapTravailDonne(); };
    return e;
}();

bool AfficheTravailDonne() { return etatTravailDonne.Affiche; }

} // namespace


// ---------------------------------------------------------------- the form

TFicheRecapitulatifCahierTexte::TFicheRecapitulatifCahierTexte() {
    setObjectName("FicheRecapitulatifCahierTexte");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffRecapitulatifCahierTexte = PanneauPlat(this, "PanelAffRecapitulatifCahierTexte", TAlign::alNone);
    TVyxPanel* fond = PanelAffRecapitulatifCahierTexte;
    PanelTitre = PanneauPlat(fond, "PanelTitre", TAlign::alTop);
    PanelTitre->SetHeight(26);
    LabelTitreAffichage = vcl::Child<TLabel>(PanelTitre, "LabelTitreAffichage");
    LabelTitreAffichage->SetBounds(6, 5, 160, 16);
    LabelTitreAffichage->Font().SetStyle(fsBold);
    LabelTitreAffichage->Font().SetColor(clWhite);
    PanelNomProfesseur = PanneauPlat(PanelTitre, "PanelNomProfesseur", TAlign::alNone);
    PanelNomProfesseur->SetBounds(170, 2, 200, 22);
    CBChoixProfesseur = vcl::Child<QComboBox>(PanelNomProfesseur, "CBChoixProfesseur");
    CBChoixProfesseur->setGeometry(0, 0, 200, 22);
    PanelSemaines = PanneauPlat(fond, "PanelSemaines", TAlign::alTop);
    PanelSemaines->SetHeight(64);
    PanelDates = PanneauPlat(PanelSemaines, "PanelDates", TAlign::alTop);
    PanelDates->SetHeight(24);
    ObjetDomaine = vcl::Child<TObjetDomaine>(PanelSemaines, "ObjetDomaine");
    ObjetDomaine->SetBounds(4, 26, 700, 36);
    PanelEcart = PanneauPlat(fond, "PanelEcart", TAlign::alTop);
    PanelEcart->SetHeight(4);
    PanelListeClasse = PanneauPlat(fond, "PanelListeClasse", TAlign::alNone);
    PanelChoixListe = PanneauPlat(PanelListeClasse, "PanelChoixListe", TAlign::alTop);
    PanelChoixListe->SetHeight(26);
    CBChoixListeClasseGroupe = vcl::Child<QComboBox>(PanelChoixListe, "CBChoixListeClasseGroupe");
    CBChoixListeClasseGroupe->setGeometry(4, 2, 150, 22);
    PanelDetailListe = PanneauPlat(PanelListeClasse, "PanelDetailListe", TAlign::alClient);
    PanelCahierTexte = PanneauPlat(fond, "PanelCahierTexte", TAlign::alNone);
    PanelCDTTitre = PanneauPlat(PanelCahierTexte, "PanelCDTTitre", TAlign::alTop);
    PanelCDTTitre->SetHeight(24);
    LabelTitre = vcl::Child<TLabel>(PanelCDTTitre, "LabelTitre");
    LabelTitre->SetBounds(0, 4, 900, 16);
    LabelTitre->Font().SetStyle(fsBold);
    ListeTravail = vcl::Child<TVyxStringList>(PanelCahierTexte, "ListeTravail");
    ListeTravail->SetAlign(TAlign::alClient);
    ListeTravail->SetScrollBars(TScrollStyle::ssVertical);
    ListeTravail->SetVyxOptions(SansSelection);

    InitialiserDomaineRecap(*ObjetDomaine);
    ObjetDomaine->SurPostModificationDomaine = [this](TObject*, int) { DomaineModifie(); };
    if (ModeEnseignant()) {
        static_cast<QWidget*>(PanelNomProfesseur)->setVisible(false);
    } else {
        // taken again at every docking: a teacher kept from before may belong to another base
        const TSelectionRessource& selection = SelectionRessources[kVueRessourceProfesseurs];
        etatTravailDonne.Professeur = selection.Nombre() > 0 ? selection.Premier() : 2;
        // the current teachers with a name, by name and first name
        struct Nomme {
            uint32_t Numero;
            std::string Nom, Prenom;
        };
        std::vector<Nomme> profs;
        ProfesseursParcourir(
            [](void* p) {
                const Professeur& r = ProfesseurCourant();
                if (r.Nom.Longueur > 0 && !r.Historique)
                    static_cast<std::vector<Nomme>*>(p)->push_back({StockageNumeroRecordCourant(UniteProfesseurs().Table()), r.Nom.Texte(), r.Prenom.Texte()});
                return false;
            },
            &profs);
        std::stable_sort(profs.begin(), profs.end(), [](const Nomme& a, const Nomme& b) {
            const int n = win::CompareIgnoreCase1252(a.Nom, b.Nom);
            return n != 0 ? n < 0 : win::CompareIgnoreCase1252(a.Prenom, b.Prenom) < 0;
        });
        for (const Nomme& p : profs) {
            ProfesseursCombo.push_back(p.Numero);
            CBChoixProfesseur->addItem(win::ToQString((p.Nom + " " + p.Prenom).substr(0, 47)));
        }
        const auto i = std::find(ProfesseursCombo.begin(), ProfesseursCombo.end(), etatTravailDonne.Professeur);
        CBChoixProfesseur->setCurrentIndex(i == ProfesseursCombo.end() ? -1 : int(i - ProfesseursCombo.begin()));
        QObject::connect(CBChoixProfesseur, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { CBChoixProfesseurChange(i); });
    }
    for (TVyxPanel* p : {PanelTitre, PanelSemaines, PanelDates}) p->SetColor(kCouleurTitreTravailDonne);
    PanelDates->Font().SetColor(clWhite);
    CBChoixListeClasseGroupe->addItem(win::ToQString(TraduireCle("TvlConstClasse")));
    CBChoixListeClasseGroupe->addItem(win::ToQString(TraduireCle("TvlConstGroupe")));
    CBChoixListeClasseGroupe->setCurrentIndex(CibleTravailDonneCDT.Groupes ? 1 : 0);
    QObject::connect(CBChoixListeClasseGroupe, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        CibleTravailDonneCDT.Groupes = i == 1;
        CBChoixListeClasseGroupeChange();
        ActualiserRecapTravailDonne(0);
    });

    TVyxStringList* l = ListeTravail;
    l->SupprimerColonnes();
    for (const char* nom : {kColDescriptionTAF, kColDateCDT, kColNomDocAttache, kColNomURL}) {
        const std::string colonne = nom;
        const int largeur = colonne == kColDescriptionTAF ? 370 : colonne == kColDateCDT ? 90 : 265;
        l->AjouterColonne(
            colonne, largeur,
            [this, colonne](TVyxCustomList*, int, int, TRect& r, TListVyxDrawState) { DessinerTitreTravailDonne(*this, colonne, r); }, nullptr,
            [this, colonne](TVyxCustomList*, int, int row, TRect& r, TListVyxDrawState) { DessinerCelluleTravailDonne(*this, colonne, row, r); },
            nullptr, "");
    }
    if (l->RowCount() < 1) l->SetRowCount(1);
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->EcrireHauteurLigne(0, 34);
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return AllerALigneTravailDonne(uint32_t(c.Y - ListeTravail->FixedRows() + 1)); };
    l->SurAvancer = l->SurAccederAuPremier;
    l->ShowHint = true;
    l->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeMouseMove(x, y); };
}

// Over the files or links of a work, their labels as the hint, only when they do not fit the column.
void TFicheRecapitulatifCahierTexte::ListeMouseMove(int x, int y) {
    TVyxStringList* l = ListeTravail;
    const TListCoord c = l->CelluleSousSouris(x, y);
    std::string hint;
    const LigneTravailDonne* ligne = c.Y < l->RowCount() ? LigneListeTravailDonne(*l, c.Y) : nullptr;
    if (ligne && !ligne->EnteteJour) {
        const std::string colonne = l->LireNomColonneAffichee(c.X + 1);
        if (colonne == kColNomDocAttache || colonne == kColNomURL) {
            hint = colonne == kColNomDocAttache ? DocumentsLigneTravail(*ligne) : SitesLigneTravail(*ligne);
            if (hint == "-" || l->Canvas().TextWidth(hint) + 4 <= l->LireLargeurColonneNommee(colonne)) hint.clear();
        }
    }
    l->SetHint(hint);
}

bool TFicheRecapitulatifCahierTexte::Groupes() const { return CibleTravailDonneCDT.Groupes; }

void TFicheRecapitulatifCahierTexte::CBChoixProfesseurChange(int index) {
    if (index < 0 || index >= int(ProfesseursCombo.size())) return;
    etatTravailDonne.Professeur = ProfesseursCombo[size_t(index)];
    if (!ModeEnseignant()) SelectionRessources[kVueRessourceProfesseurs].Remplacer(etatTravailDonne.Professeur);
    RemplirListesTravailDonne();
    ActualiserRecapTravailDonne(0);
}

void TFicheRecapitulatifCahierTexte::CBChoixListeClasseGroupeChange() {
    const int vue = VueListeTravailDonne();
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
    if (!etatTravailDonne.Affiche || !f) return;
    DonnerDatesRecap();
    if (etatTravailDonne.ProfesseurDesListes != ProfesseurRecapTravailDonne()) RemplirListesTravailDonne();
    PoserCibleTravailDonne();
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
    const int classe = ClasseTailleTravailDonne();
    const MesureTravailDonne m = kMesuresTravailDonne[classe];
    const int largeur = hote->width() - 10, hauteur = hote->height() - 20;
    f->PanelAffRecapitulatifCahierTexte->SetBounds(0, 0, largeur - 5, hauteur);
    TVyxStringList* l = f->ListeTravail;
    l->Font().SetSize(m.Police);
    l->SetDefaultRowHeight(m.HauteurLigne);
    const int haut = f->PanelTitre->height() + f->PanelSemaines->height() + f->PanelEcart->height();
    const int largeurPanel = std::min(m.LargeurPanel - 5, std::max(300, largeur - 180));
    const int hauteurPanel = std::max(50, hauteur - haut - 10);
    const int gauche = std::max(120, largeur - 5 - largeurPanel - 2);
    f->PanelListeClasse->SetBounds(0, haut, gauche, hauteurPanel);
    f->PanelCahierTexte->SetBounds(gauche + 2, haut, largeurPanel, hauteurPanel);
    const int combo = classe + 1 > 3 ? 200 : 140;
    f->PanelNomProfesseur->SetBounds(f->LabelTitreAffichage->Left() + f->LabelTitreAffichage->Width() + 5, 2, combo, 22);
    f->CBChoixProfesseur->setGeometry(0, 0, combo, 22);
    l->EcrireLargeurColonneNommee(kColDateCDT, m.Date);
    l->EcrireLargeurColonneNommee(kColNomDocAttache, m.Documents);
    l->EcrireLargeurColonneNommee(kColNomURL, m.Sites);
    PoserHauteursTravailDonne(*f);
    int total = 0;
    for (int r = 0; r < l->RowCount(); ++r) total += l->LireHauteurLigne(r);
    const int ascenseur = total > l->height() ? 17 : 0;
    const int description = std::max(60, largeurPanel - m.Date - m.Documents - m.Sites - 4 * l->ListLineWidth() - ascenseur - 10);
    l->EcrireLargeurColonneNommee(kColDescriptionTAF, description);
    largeurDescription = description;
    if (etatTravailDonne.Boutons && etatTravailDonne.Boutons->parentWidget() == f->PanelTitre) {
        QWidget* b = etatTravailDonne.Boutons;
        b->move(std::max(0, f->PanelTitre->width() - b->width() - 4), std::max(0, (f->PanelTitre->height() - b->height()) / 2));
        b->raise();
    }
    if (const auto& r = RegistreCoquille().VueRessource(VueListeTravailDonne()).Redimensionner) r();
}

TFicheRecapitulatifCahierTexte* FicheRecapitulatifCahierTexte() { return etatTravailDonne.Affiche ? etatTravailDonne.Fiche : nullptr; }

uint32_t ProfesseurRecapTravailDonne() {
    if (ModeEnseignant()) return ProfesseurConnecte;
    return etatTravailDonne.Professeur != 0 ? etatTravailDonne.Professeur : 2;
}

bool RetenirDansListesTravailDonne(GenreListe genre, uint32_t numero) {
    if (!etatTravailDonne.Affiche) return true;
    const std::set<uint32_t>& lieux = genre == GenreListe::Classes ? etatTravailDonne.Classes : etatTravailDonne.Groupes;
    return lieux.count(numero) != 0;
}

void DefinirBoutonsChoixTravailDonne(QWidget* boutons) { etatTravailDonne.Boutons = boutons; }

bool RecapTravailDonneAffiche() { return etatTravailDonne.Affiche; }

void InitialiserEcranTravailDonne() {
    CibleTravailDonneCDT = {};
    // its period is not an absence period
    InscrireEcranHorsAbsences(AfficheTravailDonne);
    CahierTextesEcrans.RetenirDansListes = RetenirDansListesTravailDonne;
}

void FinaliserEcranTravailDonne() {
    ecranTravailDonne.Retirer();
    ecranTravailDonne.Finaliser();
    CahierTextesEcrans.RetenirDansListes = [](GenreListe, uint32_t) { return true; };
    etatTravailDonne = {};
    CibleTravailDonneCDT = {};
    LibererTableRecapTravailDonne();
}

} // namespace tvl
