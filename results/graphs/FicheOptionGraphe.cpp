/*
 * Builds and runs the modal options dialog shared by the averages table, the results graphs and
 * the simulations, where the user picks which reference subjects appear, in what order, and which
 * extra figures go with them. An opening function passes the view and, for the averages table, a
 * byte of options; the constructor creates the controls for all the views, then Disposer hides and
 * places them for that one. On show, the entry table is rebuilt from the results displayed and the
 * two subject lists are filled from it. Clicks write straight into the shared options and entries,
 * so the close button refreshes the views and has nothing left to apply or undo. The form outlives
 * its modal run as a registered open form, until the next opening or the finaliser drops it.
 */
#include "results/graphs/FicheOptionGraphe.h"

#include <QObject>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/examens/TvlAffResultatSimulationVisualisation.h"
#include "marks/releves/EcnAffReleve.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/FicheResultats.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/OptionsGraphe.h"
#include "results/graphs/OptionsTableau.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"
#include "tables/NumerosTables.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

// Set by OuvrirFicheOptionGraphe and still set after the dialog closes, so a non-null value does
// not mean that the window is on screen.
TFicheOptionGraphe* FicheOptionGraphe = nullptr;

namespace {

// The key of the subscription to record events: subscribing and unsubscribing must use the same
// one, or the callback would outlive the finaliser.
constexpr const char* kAbonneOptionGraphe = "FicheOptionGraphe";
constexpr int kLargeurOptionGraphe = 420;
// Disposer stacks blocks of these heights: with one class's averages table, the grouping takes 0
// to 50, the selection 50 to 320, and the table options start at 320.
constexpr int kHauteurSelectionOptionGraphe = 270;
constexpr int kHauteurTableauOptionGraphe = 104;
constexpr int kHauteurRegroupementOptionGraphe = 50;

// A group's caption is its text between blanks.
QString EntreBlancs(const char* cle) { return AnsiToQString(" " + TraduireCle(cle) + " "); }

TVyxPanel* PanneauOptionGraphe(QWidget* parent, const char* nom) {
    auto* p = new TVyxPanel(parent);
    p->SetName(nom);
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

// The tag is what the click handlers read back: an option number for the graphs' boxes, a bit
// shift from 0 to 3 for the averages table's boxes.
TCheckBox* CaseOptionGraphe(QWidget* parent, const char* nom, const char* cle, int tag = 0) {
    auto* c = new TCheckBox(parent);
    c->SetName(nom);
    c->SetCaption(TraduireCle(cle));
    c->Tag = tag;
    return c;
}

QRadioButton* RadioOptionGraphe(QWidget* parent, const char* nom, const char* cle) {
    auto* r = new QRadioButton(AnsiToQString(TraduireCle(cle)), parent);
    r->setObjectName(nom);
    return r;
}

// A list's title row in bold, its rows a square of the reference subject's colour and its name.
TDessinColonne DessinListeOptionGraphe(TVyxSelection* s, bool origine, bool titre) {
    // One function serves the four cases, title or data row in either list. It captures the
    // selection by pointer and reads its sets at each drawing, so rows follow the subjects as they
    // move between the lists.
    return [s, origine, titre](TVyxCustomList* liste, int, int row, TRect& rect, TListVyxDrawState etat) {
        TCanvas& c = liste->Canvas();
        c.Font.SetStyle(fsBold);
        if (titre) {
            DessinerTexteCellule(c, rect, 2, 2, TraduireCle(origine ? "EcnOptionGrapheDisponibles" : "EcnOptionGrapheAffichees"),
                                 DT_LEFT | DT_VCENTER);
            return;
        }
        const LongSet& elements = origine ? s->ElementsOrigine : s->ElementsDestination;
        // The sets are counted from 1 and the title takes the fixed rows: with one fixed row, row
        // 3 gives 3 - 1 + 1 = 3, the third element. Rows past the last element are left undrawn by
        // the test that follows.
        const int i = row - liste->FixedRows() + 1;
        if (i < 1 || uint32_t(i) > elements.Nombre) return;
        const TEntreeNiveauMatiere e = LireEntreeNiveauMatiere(elements[uint32_t(i)]);
        if (etat & gdSelected) {
            c.Brush.Color = clHighlight;
            c.FillRect(rect);
            c.Font.SetColor(clHighlightText);
        }
        // The square keeps a margin of 2 above and below: a row 20 high gives a side of 16, and
        // the name then starts 22 from the left edge. The floor of 0 avoids a negative side on a
        // row under 4 high.
        const int cote = std::max(0, rect.Bottom - rect.Top - 4);
        c.Brush.Color = TColor(CouleurDeMetaMatiere(e.MetaMatiere));
        c.FillRect(TRect{rect.Left + 2, rect.Top + 2, rect.Left + 2 + cote, rect.Top + 2 + cote});
        if (!(etat & gdSelected)) c.Brush.Color = clWindow;
        const auto m = LireEnregistrement<MetaMatiere>(e.MetaMatiere);
        // A subject whose record cannot be read still gets its row and square, with an empty name.
        const std::string nom = m ? m->Nom.Texte() : std::string();
        TRect texte = rect;
        texte.Left += cote + 6;
        DessinerTexteCellule(c, texte, 0, 2, nom, DT_LEFT | DT_VCENTER);
    };
}

// Copies a set counted from 1 into an ordinary vector counted from 0, keeping its order, for the
// functions that show or mask entries.
std::vector<uint32_t> ElementsOptionGraphe(const TypeTableauIndices& elements) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= elements.Nombre; ++i) v.push_back(elements[i]);
    return v;
}

bool UneClasseAffichee() {
    return VueRessourceCourante == kVueRessourceClasses && SelectionRessources[kVueRessourceClasses].Nombre() == 1;
}

// In the classes view the selection itself is the answer, in its selection order. In the other
// views the classes are gathered from the rows of the averages table, in order of first
// appearance, without class 0 and without duplicates; the search is linear in the classes already
// found.
std::vector<uint32_t> ClassesAfficheesOptionGraphe() {
    if (VueRessourceCourante == kVueRessourceClasses) return SelectionRessources[kVueRessourceClasses].OrdreSelection();
    std::vector<uint32_t> classes;
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesLibelle))
        if (l.Ligne.Classe != 0 && std::find(classes.begin(), classes.end(), l.Ligne.Classe) == classes.end()) classes.push_back(l.Ligne.Classe);
    return classes;
}

} // namespace

// Finds which results are on screen and returns their view, the level common to their classes and
// their reference subjects in display order. The tests run in priority order: averages, graphs,
// then simulation results. When none applies, the source is returned as constructed, with no
// subject added.
SourceNiveauxMatieres SourceNiveauxMatieresCourante() {
    SourceNiveauxMatieres s;
    // Drops the number 0, for a subject tied to no reference subject. The averages branch does not
    // go through it: it takes the column list as it is.
    const auto ajouter = [&s](uint32_t metaMatiere) {
        if (metaMatiere != 0) s.MetaMatieres.push_back(metaMatiere);
    };
    if (ResultatGroupeClasseAffiche && VueResultatGroupeClasse == kVueResultatMoyenne && EtatTableauMoyennesCourant) {
        s.Vue = VueOptionsMatieres::TableauMoyennes;
        s.Niveau = NiveauCommunClasses(ClassesAfficheesOptionGraphe());
        s.MetaMatieres = MetaMatieresColonnesTableauMoyennes();
        return s;
    }
    if (ResultatGroupeClasseAffiche && VueResultatGroupeClasse == kVueResultatGraphique) {
        // the graphs' reference subjects, shown first, then by order
        s.Vue = VueOptionsMatieres::Graphes;
        s.Niveau = NiveauCommunClasses(ClassesDonneesGraphe());
        // Pointers are sorted rather than records, so the graphs' own table keeps its order.
        std::vector<const TEnregistrementGrapheResultats*> v;
        for (const TEnregistrementGrapheResultats& r : TableGrapheResultats) v.push_back(&r);
        // Shown subjects come before hidden ones, then the smaller order first: (hidden, 1),
        // (shown, 5), (shown, 2) becomes (shown, 2), (shown, 5), (hidden, 1). Equal pairs keep the
        // table's order because the sort is stable.
        std::stable_sort(v.begin(), v.end(), [](const auto* a, const auto* b) {
            return a->Affiche != b->Affiche ? a->Affiche > b->Affiche : a->Ordre < b->Ordre;
        });
        for (const auto* r : v) ajouter(r->MetaMatiere.Numero);
        return s;
    }
    // This branch does not ask whether the group and class results are displayed, only whether a
    // simulation table has been built for a class. Its columns hold subjects, so each is read to
    // reach its reference subject, and a column whose subject cannot be read is skipped.
    if (TableauResultatsSimulation.Construits && TableauResultatsSimulation.Classe != 0) {
        s.Vue = VueOptionsMatieres::Simulations;
        s.Niveau = NiveauCommunClasses({TableauResultatsSimulation.Classe});
        for (const ColonneResultatSimulation& c : TableauResultatsSimulation.Colonnes)
            if (const auto m = LireEnregistrement<Matiere>(c.Matiere)) ajouter(m->MetaMatiere);
    }
    return s;
}

void ConstruireTableNiveauxMatieres() { ConstruireTableNiveauxMatieres(SourceNiveauxMatieresCourante()); }

// Creates the controls of all the views, whichever is asked for, because Disposer and the handlers
// use them without testing for null.
TFicheOptionGraphe::TFicheOptionGraphe(VueOptionsMatieres vue, bool avecOctet, uint8_t octet) : Vue(vue) {
    SetName("FicheOptionGraphe");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnOptionGrapheTitreFiche"));
    OctetOptions = avecOctet ? octet : 0;
    // Must be read before Disposer runs, since that can switch this option off for a teacher.
    // Closing compares against this value, so the switch-off also counts as a change and has the
    // graphs' data rebuilt.
    MoyenneNiveauOuverture = OptionGrapheActive(kOptionGrapheMoyenneNiveau);

    BtnFermer = vcl::Child<TVyxSpeedButton>(this, "BtnFermer").Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->Cancel = true;
    BtnFermer->OnClick = [this](TObject*) { BtnFermerClick(); };

    GroupOptions = new QGroupBox(EntreBlancs("EcnOptionGrapheOptions"), this);
    GroupOptions->setObjectName("GroupOptions");
    Panel1 = PanneauOptionGraphe(GroupOptions, "Panel1");
    Panel2 = PanneauOptionGraphe(GroupOptions, "Panel2");
    Panel3 = PanneauOptionGraphe(GroupOptions, "Panel3");
    Panel4 = PanneauOptionGraphe(GroupOptions, "Panel4");
    Panel5 = PanneauOptionGraphe(GroupOptions, "Panel5");
    Panel6 = PanneauOptionGraphe(GroupOptions, "Panel6");
    CheckBoxMoyenneClasse = CaseOptionGraphe(Panel1, "CheckBoxMoyenneClasse", "EcnOptionGrapheCheckBoxMoyenneClasseCaption", kOptionGrapheMoyenneClasse);
    CheckBoxMoyennesGeneralesEleve = CaseOptionGraphe(Panel2, "CheckBoxMoyennesGeneralesEleve",
                                                      "EcnOptionGrapheCheckBoxMoyennesGeneralesEleveCaption", kOptionGrapheMoyennesGeneralesEleve);
    CheckBoxMoyennesGeneralesClasse = CaseOptionGraphe(Panel3, "CheckBoxMoyennesGeneralesClasse",
                                                       "EcnOptionGrapheCheckBoxMoyennesGeneralesClasseCaption", kOptionGrapheMoyennesGeneralesClasse);
    CheckBoxRepartition = CaseOptionGraphe(Panel4, "CheckBoxRepartition", "EcnOptionGrapheCheckBoxRepartitionCaption", kOptionGrapheRepartition);
    CheckBoxMoyenneNiveau = CaseOptionGraphe(Panel5, "CheckBoxMoyenneNiveau", "EcnOptionGrapheCheckBoxMoyenneNiveauCaption", kOptionGrapheMoyenneNiveau);
    RadioGroupCouleur = new QGroupBox(AnsiToQString(TraduireCle("EcnOptionGrapheAfficherCouleurs")), Panel6);
    RadioGroupCouleur->setObjectName("RadioGroupCouleur");
    RdBtnMatiere = RadioOptionGraphe(RadioGroupCouleur, "RdBtnMatiere", "EcnOptionGrapheDeLaMatiere");
    RdBtnPeriode = RadioOptionGraphe(RadioGroupCouleur, "RdBtnPeriode", "EcnOptionGrapheDeLaPeriode");
    for (TCheckBox* c : {CheckBoxMoyenneClasse, CheckBoxMoyennesGeneralesEleve, CheckBoxMoyennesGeneralesClasse, CheckBoxRepartition, CheckBoxMoyenneNiveau}) {
        c->SetChecked(OptionGrapheActive(OptionGraphe(c->Tag)));
        // The clicked signal comes from the user only, so the SetChecked calls made here and in
        // the layout do not come back as option changes.
        QObject::connect(c, &QCheckBox::clicked, [this, c] { OptionGrapheClic(c); });
    }
    RdBtnMatiere->setChecked(OptionGrapheActive(kOptionGrapheCouleursMatiere));
    RdBtnPeriode->setChecked(!OptionGrapheActive(kOptionGrapheCouleursMatiere));
    // One connection is enough for the pair: the two buttons share a parent and exclude each
    // other, so choosing the period unchecks this one and fires the signal too. It is made after
    // the initial setChecked calls, which therefore do not notify the graphs.
    QObject::connect(RdBtnMatiere, &QRadioButton::toggled, [this](bool) {
        ActiverOptionGraphe(kOptionGrapheCouleursMatiere, RdBtnMatiere->isChecked());
        if (Vue == VueOptionsMatieres::Graphes) ReponsesOptionsGraphes.ApresOptions(false);
    });

    GroupOptionTableau = new QGroupBox(EntreBlancs("EcnOptionGrapheOptions"), this);
    GroupOptionTableau->setObjectName("GroupOptionTableau");
    CheckBoxNoteMediane = CaseOptionGraphe(GroupOptionTableau, "CheckBoxNoteMediane", "EcnOptionGrapheAfficherNoteMediane", 0);
    CheckBoxNoteHaute = CaseOptionGraphe(GroupOptionTableau, "CheckBoxNoteHaute", "EcnOptionGrapheAfficherNoteLaPlusHaute", 1);
    CheckBoxNoteBasse = CaseOptionGraphe(GroupOptionTableau, "CheckBoxNoteBasse", "EcnOptionGrapheAfficherNoteLaPlusBasse", 2);
    CheckBoxClassement = CaseOptionGraphe(GroupOptionTableau, "CheckBoxClassement", "EcnOptionGrapheAfficherRangEleve", 3);
    int y = 20;
    // The boxes sit at 20, 40, 60 and 80; their order here is free, as the handler goes by the
    // tag.
    for (TCheckBox* c : {CheckBoxNoteMediane, CheckBoxNoteHaute, CheckBoxNoteBasse, CheckBoxClassement}) {
        c->SetBounds(12, y, kLargeurOptionGraphe - 40, 19);
        y += 20;
        QObject::connect(c, &QCheckBox::clicked, [this, c] { CaseOptionTableauClic(c); });
    }

    PanelChoixRegroupement = PanneauOptionGraphe(this, "PanelChoixRegroupement");
    RBSansRegroupement = RadioOptionGraphe(PanelChoixRegroupement, "RBSansRegroupement", "EcnOptionGrapheParMatiereEquivalence");
    RBAvecRegroupement = RadioOptionGraphe(PanelChoixRegroupement, "RBAvecRegroupement", "EcnOptionGrapheParametrageBulletin");
    RBAvecRegroupement->setProperty("Tag", 1);
    RBSansRegroupement->setGeometry(12, 4, kLargeurOptionGraphe - 30, 20);
    RBAvecRegroupement->setGeometry(12, 26, kLargeurOptionGraphe - 30, 20);
    // The initial state comes from the administration parameter, and Disposer reads this button to
    // decide whether the subject selection is shown, so it must be set before the layout.
    RBAvecRegroupement->setChecked(AdministrationEcrans.AfficherResultatRegroupement());
    RBSansRegroupement->setChecked(!RBAvecRegroupement->isChecked());
    QObject::connect(RBSansRegroupement, &QRadioButton::clicked, [this] { RegroupementClic(RBSansRegroupement); });
    QObject::connect(RBAvecRegroupement, &QRadioButton::clicked, [this] { RegroupementClic(RBAvecRegroupement); });

    PanelGroupBoxSelection = PanneauOptionGraphe(this, "PanelGroupBoxSelection");
    GroupBoxSelection = new QGroupBox(EntreBlancs("EcnOptionGrapheGroupSelection"), PanelGroupBoxSelection);
    GroupBoxSelection->setObjectName("GroupBoxSelection");
    SelectionMatiere = vcl::Child<TVyxSelection>(GroupBoxSelection, "SelectionMatiere");
    SelectionMatiere->SetBevelOuter(TBevelCut::bvNone);
    SelectionMatiere->SetBtnTousCaption(TraduireCle("TvlConstSigneToutes"));
    SelectionMatiere->SetBtnAucunCaption(TraduireCle("TvlConstSigneAucune"));
    // Both lists get a single column, named "1" for the origin and "2" for the destination;
    // FormShow finds the columns again by these names to widen them.
    for (bool origine : {true, false}) {
        TVyxStringList* l = origine ? SelectionMatiere->ListeOrigine : SelectionMatiere->ListeDestination;
        l->SupprimerColonnes();
        l->SetFixedRows(1);
        l->SetScrollBars(TScrollStyle::ssVertical);
        l->AjouterColonne(origine ? "1" : "2", 50, DessinListeOptionGraphe(SelectionMatiere, origine, true), nullptr,
                          DessinListeOptionGraphe(SelectionMatiere, origine, false), nullptr, "");
    }
    // Moves between the lists and changes of order are written to the entry table at once. The
    // form keeps no pending copy, hence no way back on closing.
    SelectionMatiere->SurPassageVersDestination = [](TObject*, const TypeTableauIndices& e) {
        AfficherEntreesNiveauxMatieres(ElementsOptionGraphe(e));
    };
    SelectionMatiere->SurPassageVersOrigine = [](TObject*, const TypeTableauIndices& e) { MasquerEntreesNiveauxMatieres(ElementsOptionGraphe(e)); };
    SelectionMatiere->OnClicUp = [](TObject*, uint32_t haute, uint32_t basse) { ReordonnerEntreesNiveauxMatieres(haute, basse, true); };
    SelectionMatiere->OnClicDown = [](TObject*, uint32_t haute, uint32_t basse) { ReordonnerEntreesNiveauxMatieres(haute, basse, false); };

    // Comes last because the layout touches controls created all through this constructor.
    Disposer();
    OnShow = [this](TObject*) { FormShow(); };
}

// The global is cleared only if it still designates this form, so destroying an older instance
// cannot erase the pointer to a newer one.
TFicheOptionGraphe::~TFicheOptionGraphe() {
    if (FicheOptionGraphe == this) FicheOptionGraphe = nullptr;
}

// Places the blocks from top to bottom for the current view and sizes the window to fit. It is
// called once, from the constructor, so later changes of view or selection do not move anything in
// an existing form.
void TFicheOptionGraphe::Disposer() {
    const int largeur = kLargeurOptionGraphe;
    const bool graphes = Vue == VueOptionsMatieres::Graphes;
    if (graphes) DisposerOptionsGraphes();
    else GroupOptions->hide();
    // the averages-table options belong to the classes' table; the groups' and the Zentil page's
    // table lay the dialog out as the other views do
    const bool tableau = Vue == VueOptionsMatieres::TableauMoyennes && VueRessourceCourante == kVueRessourceClasses && !ZentilAffiche;
    RadioGroupCouleur->hide();
    // the grouping applies to one class's averages table only
    const bool regroupement = tableau && UneClasseAffichee();
    PanelChoixRegroupement->setVisible(regroupement);
    const int hautRegroupement = regroupement ? kHauteurRegroupementOptionGraphe : 0;
    PanelChoixRegroupement->SetBounds(0, 0, largeur, kHauteurRegroupementOptionGraphe);
    PanelGroupBoxSelection->SetBounds(0, hautRegroupement, largeur, kHauteurSelectionOptionGraphe);
    GroupBoxSelection->setGeometry(8, 4, largeur - 16, kHauteurSelectionOptionGraphe - 8);
    SelectionMatiere->SetBounds(10, 20, largeur - 36, kHauteurSelectionOptionGraphe - 34);
    // Under the bulletin's grouping the subject choice does not apply, so its panel is hidden, yet
    // its space stays reserved and the controls below do not shift.
    PanelGroupBoxSelection->setVisible(!(regroupement && RBAvecRegroupement->isChecked()));
    // These values hold for the views with neither graphs nor the classes' averages table, such as
    // the simulations: the selection ends at 270 and the button follows at 290.
    int hauteur = 350, fermer = 290;
    if (graphes) {
        // the subjects, then the options group 2 below them, the button 10 below that
        const int haut = hautRegroupement + kHauteurSelectionOptionGraphe + 2;
        GroupOptions->setGeometry(8, haut, largeur - 16, hauteurOptionsGraphes_);
        fermer = haut + (GroupOptions->isVisible() ? hauteurOptionsGraphes_ : 0) + 10;
        hauteur = fermer + 28 + 15;
        GroupOptionTableau->hide();
    } else if (tableau) {
        // no median, highest or lowest line for the mean of the period averages, periods deployed
        const bool optionsTableau = !(PeriodesMoyennesAffichees && ModeCalculMoyennes == 1);
        GroupOptionTableau->setVisible(optionsTableau);
        GroupOptionTableau->setGeometry(8, hautRegroupement + kHauteurSelectionOptionGraphe, largeur - 16, kHauteurTableauOptionGraphe);
        // With one class and the options group, the height is 479 + 50 = 529 and the button sits
        // at 469. Without the group it is 529 - 104 = 425, with the button at 365.
        hauteur = 479 + hautRegroupement - (optionsTableau ? 0 : kHauteurTableauOptionGraphe);
        fermer = hauteur - 60;
    } else {
        GroupOptionTableau->hide();
    }
    BtnFermer->SetBounds((largeur - 90) / 2, fermer, 90, 28);
    SetClientWidth(largeur);
    SetClientHeight(hauteur);
}

void TFicheOptionGraphe::CasesTableauDepuisOctet() {
    CheckBoxNoteMediane->SetChecked(OctetOptions & kOctetOptionsMediane);
    CheckBoxNoteHaute->SetChecked(OctetOptions & kOctetOptionsHaute);
    CheckBoxNoteBasse->SetChecked(OctetOptions & kOctetOptionsBasse);
    CheckBoxClassement->SetChecked(OctetOptions & kOctetOptionsClassement);
}

// Fills the lists at show time rather than at construction. The entry table has to be rebuilt
// before its entries are read, and both sets are emptied first so that a second show would not add
// the same subjects twice.
void TFicheOptionGraphe::FormShow() {
    CasesTableauDepuisOctet();
    ConstruireTableNiveauxMatieres();
    TVyxSelection* s = SelectionMatiere;
    LongSetVider(s->ElementsOrigine);
    LongSetVider(s->ElementsDestination);
    // Entries come in display order, and the flag of each one tells which list it joins, so the
    // shown list keeps the order of the results.
    for (uint32_t entree : EntreesNiveauxMatieres(kIndexNiveauxMatieresOrdre))
        s->AjouterElement(entree, LireEntreeNiveauMatiere(entree).Affichee != 0);
    s->ActualiserBoutons();
    // the one column of 50 would cut the names: it takes the list's width once laid out
    for (TVyxStringList* l : {s->ListeOrigine, s->ListeDestination}) {
        l->EcrireLargeurColonneNommee(l == s->ListeOrigine ? "1" : "2", std::max(50, l->LargeurClient() - 2));
        l->Invalidate();
    }
}

// Flips one bit of the byte and publishes the result. The shift relies on the median, highest,
// lowest and ranking bits being consecutive in the order of tags 0 to 3: renumbering either side
// alone would make a box toggle its neighbour's option.
void TFicheOptionGraphe::CaseOptionTableauClic(TCheckBox* c) {
    const uint8_t bit = uint8_t(kOctetOptionsMediane << c->Tag);
    OctetOptions ^= bit;
    // The average's bit is added to the published value only and is not stored in the form's byte;
    // no box controls it.
    OptionsTableauDepuisOctet(uint8_t(OctetOptions | kOctetOptionsMoyenne));
    // The boxes are set again from the byte, so they show the stored options rather than the state
    // the click left them in.
    CasesTableauDepuisOctet();
}

void TFicheOptionGraphe::RegroupementClic(QRadioButton* r) {
    AdministrationEcrans.ModifierAfficherResultatRegroupement(r == RBAvecRegroupement);
    // a refused change leaves the buttons on the parameter the results follow
    const bool applique = AdministrationEcrans.AfficherResultatRegroupement();
    RBAvecRegroupement->setChecked(applique);
    RBSansRegroupement->setChecked(!applique);
    // Hiding the inner group box does the work here. The outer panel may have been hidden by the
    // layout if the dialog opened with the grouping on, so it is shown again; otherwise the
    // selection could not appear when the grouping is turned off.
    GroupBoxSelection->setVisible(!applique);
    PanelGroupBoxSelection->setVisible(true);
}

void TFicheOptionGraphe::OptionGrapheClic(TCheckBox* c) {
    ActiverOptionGraphe(OptionGraphe(c->Tag), c->Checked());
    // Passing false asks for a refresh without rebuilding the data; the rebuild that the level
    // averages need waits until the dialog closes.
    if (Vue == VueOptionsMatieres::Graphes) ReponsesOptionsGraphes.ApresOptions(false);
}

// Decides which options make sense for the graphs displayed and stacks their panels without gaps.
// Beyond one graph nearly everything is offered; for a single one, it depends on its type and on
// whether the data hold pupils or classes. With no graph nothing is offered and the group is
// hidden.
void TFicheOptionGraphe::DisposerOptionsGraphes() {
    const TGraphesAffiches& a = GraphesAffiches;
    const bool eleve = !ElevesDonneesGraphe().empty(), classe = !ClassesDonneesGraphe().empty();
    const bool professeur = ModeEnseignant();
    // a teacher never sees the level band: the option goes off for him
    if (professeur) ActiverOptionGraphe(kOptionGrapheMoyenneNiveau, false);
    bool moyenneClasse = false, generalesEleve = false, generalesClasse = false, repartition = false, niveau = false, couleurs = false;
    if (a.Nombre > 1) {
        moyenneClasse = generalesEleve = generalesClasse = repartition = couleurs = true;
        // A teacher is refused the level option in this case as in the others below.
        niveau = !professeur;
    } else if (a.Nombre == 1) {
        switch (a.Types[0]) {
        case kGrapheAraignee:
            generalesClasse = classe;
            generalesEleve = moyenneClasse = eleve;
            break;
        case kGrapheEcart:
            // On a gap graph the two options exclude each other: the level is offered without a
            // pupil, the class average with one.
            niveau = !professeur && !eleve;
            moyenneClasse = eleve;
            break;
        case kGrapheEvolution: couleurs = true; break;
        default:
            niveau = !professeur;
            moyenneClasse = eleve;
            repartition = true;
            break;
        }
    }
    const std::pair<TVyxPanel*, bool> panneaux[] = {{Panel1, moyenneClasse}, {Panel2, generalesEleve}, {Panel3, generalesClasse},
                                                     {Panel4, repartition},  {Panel5, niveau},          {Panel6, couleurs}};
    // The first 20 leave room for the group's title. Hidden panels take no height: a radar graph
    // of a class without pupils shows one panel and ends at 42, while several graphs outside
    // teacher mode give 20 + 5 × 22 + 50 = 180.
    int y = 20;
    for (auto [p, visible] : panneaux) {
        p->setVisible(visible);
        if (!visible) continue;
        const int h = p == Panel6 ? 50 : 22;
        p->SetBounds(8, y, kLargeurOptionGraphe - 32, h);
        y += h;
    }
    for (TCheckBox* c : {CheckBoxMoyenneClasse, CheckBoxMoyennesGeneralesEleve, CheckBoxMoyennesGeneralesClasse, CheckBoxRepartition, CheckBoxMoyenneNiveau}) {
        // Read again because the level option may just have been switched off above, after the
        // constructor had set the boxes.
        c->SetChecked(OptionGrapheActive(OptionGraphe(c->Tag)));
        c->SetBounds(4, 2, kLargeurOptionGraphe - 44, 19);
    }
    RadioGroupCouleur->setGeometry(4, 0, kLargeurOptionGraphe - 44, 48);
    RdBtnMatiere->setGeometry(10, 18, 150, 20);
    RdBtnPeriode->setGeometry(170, 18, 150, 20);
    RadioGroupCouleur->setVisible(couleurs);
    hauteurOptionsGraphes_ = y + 20 - 20;
    GroupOptions->setVisible(y > 20);
    PanelChoixRegroupement->hide();
}

// The options are already stored when this runs; what remains is to bring the views up to date
// before leaving the modal loop.
void TFicheOptionGraphe::BtnFermerClick() {
    if (Vue == VueOptionsMatieres::Graphes) {
        // the level averages are computed only with their option: rebuilt when it changed
        ReponsesOptionsGraphes.ApresOptions(OptionGrapheActive(kOptionGrapheMoyenneNiveau) != MoyenneNiveauOuverture);
    } else if (OngletCourant == kOngletResultats || Vue == VueOptionsMatieres::Simulations) {
        // Simulations are refreshed whatever the current tab, the averages table only when the
        // results tab is the current one.
        if (Vue == VueOptionsMatieres::Simulations) RafraichirVisualisationSimulations();
        else if (Vue == VueOptionsMatieres::TableauMoyennes) ActualiserPanelResultatGroupeClasse(0);
    }
    // the transcript shown follows what was just chosen
    ActualiserPanelReleveEleve();
    // The cancel result merely ends the modal run; no choice is withdrawn.
    SetModalResult(mrCancel);
}

namespace {

// Starts from a new form at each opening, because the layout is fixed at construction for one
// view. A former instance is deleted only if the register of open forms still held it; otherwise
// just the pointer is dropped, to avoid deleting a form the register no longer knows.
void OuvrirFicheOptionGraphe(VueOptionsMatieres vue, bool avecOctet, uint8_t octet) {
    if (FicheOptionGraphe) {
        if (DesinscrireFicheOuverte(FicheOptionGraphe)) delete FicheOptionGraphe;
        FicheOptionGraphe = nullptr;
    }
    auto* f = FicheOptionGraphe = new TFicheOptionGraphe(vue, avecOctet, octet);
    f->ShowModal();
    // Registration comes after the modal run and hands over the address of the global along with
    // the form. The form is not deleted here.
    InscrireFicheOuverte(f, &FicheOptionGraphe);
}

} // namespace

// The averages table alone starts from the stored options byte; the other opening function passes
// 0, which leaves the table's boxes unchecked.
void OuvrirOptionsGraphe() { OuvrirFicheOptionGraphe(VueOptionsMatieres::TableauMoyennes, true, OctetOptionsTableau()); }

void OuvrirOptionsMatieres(VueOptionsMatieres vue) { OuvrirFicheOptionGraphe(vue, false, 0); }

void InitialiserOptionGraphe() {
    ResultatsEcrans.OuvrirOptionsMatieresAffichees = [] {
        // The view is worked out at the moment of the call, so one command opens the dialog suited
        // to whatever results are then displayed.
        const VueOptionsMatieres vue = SourceNiveauxMatieresCourante().Vue;
        if (vue == VueOptionsMatieres::TableauMoyennes) OuvrirOptionsGraphe();
        else OuvrirOptionsMatieres(vue);
    };
    // subsystem 7 renumbering a level's links
    EvenementsDe(".RNM").AbonnerModification(kAbonneOptionGraphe, ChampModifie::OrdreNiveauMetaMatiere,
                                             [](uint32_t, const Modification&) { MettreAJourOrdreNiveauMatiere(); });
}

// Undoes the initialisation, callbacks first so that no event or command reaches this code while
// it is being taken down. The form goes before the entry table, since its lists draw from those
// entries.
void FinaliserOptionGraphe() {
    EvenementsEnregistrements.Desabonner(kAbonneOptionGraphe);
    // A freshly constructed set of links supplies the default for this command, leaving the other
    // links as they are.
    ResultatsEcrans.OuvrirOptionsMatieresAffichees = ResultatsPourEcrans{}.OuvrirOptionsMatieresAffichees;
    if (FicheOptionGraphe) {
        if (DesinscrireFicheOuverte(FicheOptionGraphe)) delete FicheOptionGraphe;
        FicheOptionGraphe = nullptr;
    }
    LibererTableNiveauxMatieres();
    OptionsGrapheParDefaut();
}

} // namespace tvl
