// The screen of a class's workload: its docking as the chooser's view 3, its refresh and layout,
// the list's cells, the period and the weeks.
#include "homework/EcranChargeDeTravail.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <cmath>
#include <optional>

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

uint32_t ClasseChargeDeTravail = 0;

using namespace vcl;

namespace {

constexpr char kColDescription[] = "ColDescription", kColPieceJointe[] = "ColPieceJointe", kColSiteInternet[] = "ColSiteInternet";
constexpr int kLargeurMatiereCharge = 180;

struct EtatChargeDeTravail {
    bool Affiche = false;
    TFicheChargeDeTravailDesClasses* Fiche = nullptr;
    QWidget* Boutons = nullptr;
    QWidget* ParentBoutons = nullptr;
    bool EnPeriode = false;
    int RafraichissementsPeriode = 0;
};
EtatChargeDeTravail etatCharge;

// The screen's rows and the position of the current one (from 1, 0 none); the widths its layout
// counts the works' lines at.
std::optional<std::vector<LigneChargeDeTravail>> lignesCharge;
uint32_t couranteCharge = 0;
MesuresChargeDeTravail mesuresCharge;

const LigneChargeDeTravail* LigneEcranCharge(uint32_t position) {
    return lignesCharge && position >= 1 && position <= lignesCharge->size() ? &(*lignesCharge)[position - 1] : nullptr;
}

// Size classes' list fonts, row heights, panel widths and the files' and links' column widths.
struct MesureCharge {
    int Police, HauteurLigne, LargeurPanel, LargeurDocuments;
};
constexpr MesureCharge kMesuresCharge[] = {{7, 15, 820, 180}, {7, 16, 900, 200}, {8, 17, 980, 220},
                                           {8, 18, 1060, 240}, {8, 19, 1130, 250}, {9, 20, 1150, 250}};

// The docked classes list has rows; without a list in the window, the table has records.
bool ClassesAvecLignesCharge() {
    if (TFicheListeRessources* l = ListeRessourceRecapCahier(kVueRessourceClasses)) return l->Liste->count() > 0;
    return UniteClasses().Table() && ClassesCompter() > 0;
}

void PoserTitreCharge(TFicheChargeDeTravailDesClasses& f) {
    std::string t;
    TColor couleur = clBlack;
    if (!ClassesAvecLignesCharge()) {
        t = TraduireCle("EcnAffRecapitulatifCahierDeTexteAucunEnseignementClasse");
        couleur = clRed;
    } else if (ClasseChargeDeTravail == 0) {
        t = TraduireCle("EcnAffRecapitulatifCahierDeTexteSelectionnezClasse");
        couleur = clRed;
    } else {
        std::string nom;
        LireNomClasse(ClasseChargeDeTravail, nom);
        t = TraduireCle("EcnAffChargeDeTravailTitrePourClasse") + " " + nom;
    }
    f.Titre->Font().SetColor(couleur);
    f.Titre->SetCaption("  " + t);
}

void PoserHauteursCharge(TFicheChargeDeTravailDesClasses& f) {
    TVyxStringList* l = f.ListeCharge;
    const uint32_t n = NombreLignesChargeDeTravail();
    l->DefinirNombreLignes(int(n), 2, 0);
    const int h = l->DefaultRowHeight() + 3;
    for (uint32_t i = 1; i <= n; ++i) l->EcrireHauteurLigne(int(i) - 1 + l->FixedRows(), h * std::max(1, LigneEcranCharge(i)->Lignes));
}

// Another given header of the same subject and due day comes before this one: the subject is not
// written again.
bool MatiereDejaEcriteCharge(uint32_t position) {
    const LigneChargeDeTravail& l = *LigneEcranCharge(position);
    for (uint32_t p = position; p > 1;) {
        const LigneChargeDeTravail& a = *LigneEcranCharge(--p);
        if (a.PlaceEcheance != l.PlaceEcheance || a.Matiere != l.Matiere || a.EnteteJour) break;
        if (a.EnteteDonne != 0) return true;
    }
    return false;
}

std::string LibelleDocumentCharge(uint32_t document) {
    const auto d = LireEnregistrement<DocumentJoint>(document);
    return d ? d->Libelle.Texte() : std::string();
}

void DessinerCelluleCharge(TFicheChargeDeTravailDesClasses& f, const std::string& colonne, int row, TRect& r) {
    TVyxStringList* l = f.ListeCharge;
    const uint32_t position = uint32_t(row - l->FixedRows() + 1);
    const LigneChargeDeTravail* trouvee = LigneEcranCharge(position);
    if (!trouvee) return;
    const LigneChargeDeTravail& ligne = *trouvee;
    TCanvas& c = l->Canvas();
    c.Font.SetStyle(0);
    c.Font.SetColor(clBlack);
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
                TQzEcrireTexte::TronquerTexte(matiere, &c, ".", kLargeurMatiereCharge - 4);
                c.TextOutClipped(r, gauche + 2, r.Top + 2, matiere);
            }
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
            c.TextOutClipped(r, r.Left + 2, r.Top + 2 + ligneCourante * pas, entete);
            c.Font.SetStyle(0);
        }
        for (const TravailCharge& t : travaux) {
            const int y = r.Top + 2 + ligneCourante * pas;
            if (colonne == kColDescription) {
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

void ModificationPeriodeCharge(TFichePeriodeAbsence*, const PeriodeDates& p) {
    ++etatCharge.RafraichissementsPeriode;
    PrendrePeriodeRecap(p, etatCharge.Fiche ? etatCharge.Fiche->ObjetDomaine : nullptr);
    if (!etatCharge.EnPeriode) ActualiserChargeDeTravail(0);
}

TEcranAncre<TFicheChargeDeTravailDesClasses> ecranCharge = [] {
    using F = TFicheChargeDeTravailDesClasses;
    TEcranAncre<F> e(&etatCharge.Fiche, &etatCharge.Affiche);
    e.Panneaux = {&F::PanelAffChargeDeTravailDesClasse};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        SelectionnerVueRessource(kVueRessourceClasses, f.PanelDetailListe, 0);
        MultiSelectionRecapCahier(kVueRessourceClasses, false);
        TSelectionRessource& s = SelectionRessources[kVueRessourceClasses];
        if (s.Nombre() > 1) s.Remplacer(s.Premier());
        SuivreListesRecapCahier();
        etatCharge.EnPeriode = true;
        DonnerDatesRecap();
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeRecapCDT.Dates, f.PanelDates->Font().Color(), ModificationPeriodeCharge);
        etatCharge.EnPeriode = false;
        DonnerDatesRecap();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        if (QWidget* b = etatCharge.Boutons) {
            etatCharge.ParentBoutons = b->parentWidget();
            b->setParent(f.PanelTitre);
            b->show();
            b->raise();
        }
        ActualiserChargeDeTravail(0);
    };
    e.SurRetirer = [](F& f) {
        DeselectionnerVueRessource();
        if (QWidget* b = etatCharge.Boutons; b && b->parentWidget() == f.PanelTitre) b->setParent(etatCharge.ParentBoutons);
        RetirerPanelPeriodeAbsence();
        RendreListesRecapCahier();
        MultiSelectionRecapCahier(kVueRessourceClasses, true);
    };
    e.SurRendre = [](F&) { LibererTableChargeDeTravail(); };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerChargeDeTravail(); };
    return e;
}();

bool AfficheCharge() { return etatCharge.Affiche; }

} // namespace

// ---------------------------------------------------------------- the form

TFicheChargeDeTravailDesClasses::TFicheChargeDeTravailDesClasses() {
    setObjectName("FicheChargeDeTravailDesClasses");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffChargeDeTravailDesClasse = PanneauPlat(this, "PanelAffChargeDeTravailDesClasse", TAlign::alNone);
    TVyxPanel* fond = PanelAffChargeDeTravailDesClasse;
    PanelTitre = PanneauPlat(fond, "PanelTitre", TAlign::alTop);
    PanelTitre->SetHeight(26);
    LabelTitreAffichage = vcl::Child<TLabel>(PanelTitre, "LabelTitreAffichage");
    LabelTitreAffichage->SetBounds(6, 5, 400, 16);
    LabelTitreAffichage->Font().SetStyle(fsBold);
    LabelTitreAffichage->Font().SetColor(clWhite);
    PanelSemaines = PanneauPlat(fond, "PanelSemaines", TAlign::alTop);
    PanelSemaines->SetHeight(64);
    PanelDates = PanneauPlat(PanelSemaines, "PanelDates", TAlign::alTop);
    PanelDates->SetHeight(24);
    ObjetDomaine = vcl::Child<TObjetDomaine>(PanelSemaines, "ObjetDomaine");
    ObjetDomaine->SetBounds(4, 26, 700, 36);
    PanelEcart = PanneauPlat(fond, "PanelEcart", TAlign::alTop);
    PanelEcart->SetHeight(4);
    PanelListeClasse = PanneauPlat(fond, "PanelListeClasse", TAlign::alNone);
    PanelDetailListe = PanneauPlat(PanelListeClasse, "PanelDetailListe", TAlign::alClient);
    PanelTAF = PanneauPlat(fond, "PanelTAF", TAlign::alNone);
    Titre = PanneauPlat(PanelTAF, "Titre", TAlign::alTop);
    Titre->SetHeight(24);
    Titre->SetAlignment(TAlignment::taLeftJustify);
    Titre->Font().SetStyle(fsBold);
    ListeCharge = vcl::Child<TVyxStringList>(PanelTAF, "ListeCharge");
    ListeCharge->SetAlign(TAlign::alClient);
    ListeCharge->SetScrollBars(TScrollStyle::ssVertical);

    LabelTitreAffichage->SetCaption(TraduireCle("EcnAffChargeDeTravailDesClassesTitre"));
    CouleurClaire = EclaircirCouleur(TColor(kCouleurOngletCahierDeTexte), 100);
    InitialiserDomaineRecap(*ObjetDomaine);
    ObjetDomaine->SurPostModificationDomaine = [this](TObject*, int) { DomaineModifie(); };
    for (TVyxPanel* p : {PanelTitre, PanelSemaines, PanelDates}) p->SetColor(TColor(kCouleurOngletCahierDeTexte));
    PanelDates->Font().SetColor(clWhite);
    std::string a, b;
    AjouterGenreAApprendreCharge(a);
    AjouterGenreAFaireCharge(b);
    LargeurEntete = std::max(Canvas().TextWidth(a), Canvas().TextWidth(b)) + 11;

    TVyxStringList* l = ListeCharge;
    l->SupprimerColonnes();
    for (const char* nom : {kColDescription, kColPieceJointe, kColSiteInternet}) {
        const std::string colonne = nom;
        l->AjouterColonne(
            colonne, colonne == kColDescription ? 625 : 250,
            [this, colonne](TVyxCustomList*, int, int, TRect& r, TListVyxDrawState) { DessinerTitreCharge(*this, colonne, r); }, nullptr,
            [this, colonne](TVyxCustomList*, int, int row, TRect& r, TListVyxDrawState) { DessinerCelluleCharge(*this, colonne, row, r); },
            nullptr, "");
    }
    if (l->RowCount() < 1) l->SetRowCount(1);
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->EcrireHauteurLigne(0, 34);
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return AllerALigneChargeDeTravail(uint32_t(c.Y - ListeCharge->FixedRows() + 1)); };
    l->SurAvancer = l->SurAccederAuPremier;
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
    ClasseChargeDeTravail = ClassesAvecLignesCharge() ? SelectionRessources[kVueRessourceClasses].Element() : 0u;
    // the walk covers the whole year's courses
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] {
        lignesCharge = LignesChargeDeTravail(DemandeChargeDeTravailDeLEcran());
        couranteCharge = 0;
    });
    PoserHauteursCharge(*f);
    PoserTitreCharge(*f);
    DisposerChargeDeTravail();
    f->ListeCharge->Invalidate();
}

void DisposerChargeDeTravail() {
    TFicheChargeDeTravailDesClasses* f = etatCharge.Fiche;
    QWidget* hote = ecranCharge.Hote();
    if (!etatCharge.Affiche || !f || !hote) return;
    int classe = 4;
    if (DispositionFenetrePrincipale) classe = std::clamp(ClasseLargeurEcran(*DispositionFenetrePrincipale), 0, 5);
    const MesureCharge m = kMesuresCharge[classe];
    const int largeur = hote->width() - 10, hauteur = hote->height() - 20;
    f->PanelAffChargeDeTravailDesClasse->SetBounds(0, 0, largeur - 5, hauteur);
    TVyxStringList* l = f->ListeCharge;
    l->Font().SetSize(m.Police);
    l->SetDefaultRowHeight(m.HauteurLigne);
    const int haut = f->PanelTitre->height() + f->PanelSemaines->height() + f->PanelEcart->height();
    const int largeurPanel = std::min(m.LargeurPanel - 7, std::max(300, largeur - 180));
    const int hauteurPanel = std::max(50, hauteur - haut - 10);
    const int gauche = std::max(120, largeur - 5 - largeurPanel - 2);
    f->PanelListeClasse->SetBounds(0, haut, gauche, hauteurPanel);
    f->PanelTAF->SetBounds(gauche + 2, haut, largeurPanel, hauteurPanel);
    PoserHauteursCharge(*f);
    int total = 0;
    for (int r = 0; r < l->RowCount(); ++r) total += l->LireHauteurLigne(r);
    const int ascenseur = total > l->height() ? 17 : 0;
    l->EcrireLargeurColonneNommee(kColPieceJointe, m.LargeurDocuments);
    l->EcrireLargeurColonneNommee(kColSiteInternet, m.LargeurDocuments);
    const int description = std::max(100, largeurPanel - 2 * m.LargeurDocuments - 3 * l->ListLineWidth() - ascenseur - l->ListLineWidth() - 5);
    l->EcrireLargeurColonneNommee(kColDescription, description);
    mesuresCharge = {description, f->LargeurEntete};
    if (QWidget* b = etatCharge.Boutons; b && b->parentWidget() == f->PanelTitre) {
        b->move(std::max(0, f->PanelTitre->width() - b->width() - 4), std::max(0, (f->PanelTitre->height() - b->height()) / 2));
        b->raise();
    }
    if (const auto& r = RegistreCoquille().VueRessource(kVueRessourceClasses).Redimensionner) r();
}

TFicheChargeDeTravailDesClasses* FicheChargeDeTravailDesClasses() { return etatCharge.Affiche ? etatCharge.Fiche : nullptr; }

DemandeChargeDeTravail DemandeChargeDeTravailDeLEcran() {
    DemandeChargeDeTravail d{ClasseChargeDeTravail, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, mesuresCharge};
    // its lines are counted at the recap's font size, as the work given's are
    d.Mesures.Police = MesuresRecapCDT.Police;
    return d;
}

const std::vector<LigneChargeDeTravail>* TableChargeDeTravail() { return lignesCharge ? &*lignesCharge : nullptr; }

void LibererTableChargeDeTravail() {
    lignesCharge.reset();
    couranteCharge = 0;
}

uint32_t NombreLignesChargeDeTravail() { return lignesCharge ? uint32_t(lignesCharge->size()) : 0; }

bool AllerALigneChargeDeTravail(uint32_t position) {
    if (!LigneEcranCharge(position)) return false;
    couranteCharge = position;
    return true;
}

const LigneChargeDeTravail& LigneChargeCourante() {
    static const LigneChargeDeTravail vide;
    const LigneChargeDeTravail* l = LigneEcranCharge(couranteCharge);
    return l ? *l : vide;
}

std::string LireProfesseursLigneCharge() {
    const LigneChargeDeTravail* l = LigneEcranCharge(couranteCharge);
    return l ? ProfesseursLigneCharge(*l) : std::string();
}

bool AutoriseChargeDeTravail() {
    return AdministrationEcrans.EstAdministrateur() || (ModeEnseignant() && AutorisationProfConsulterCahierTexte(ProfesseurConnecte) != 0);
}

void DefinirBoutonsChoixChargeDeTravail(QWidget* boutons) { etatCharge.Boutons = boutons; }

bool ChargeDeTravailAffichee() { return etatCharge.Affiche; }

void InitialiserEcranChargeDeTravail() {
    // its period is not an absence period
    InscrireEcranHorsAbsences(AfficheCharge);
    ClasseChargeDeTravail = 0;
}

void FinaliserEcranChargeDeTravail() {
    ecranCharge.Retirer();
    ecranCharge.Finaliser();
    etatCharge = {};
    LibererTableChargeDeTravail();
    mesuresCharge = {};
    ClasseChargeDeTravail = 0;
}

} // namespace tvl
