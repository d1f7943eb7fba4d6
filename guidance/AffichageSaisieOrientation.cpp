/*
 * Shows the guidance steps of the chosen pupils in a fixed set of small lists and lets authorised
 * users change them. The shell activates the screen, which builds the form, docks its panel in the
 * host and refreshes it; a refresh picks the pupils and class, then reloads the records, rebuilds
 * the columns and lays everything out, in that order. Cell texts are not stored: the draw
 * callbacks work them out at each paint from the images read last, so a repaint after a reload
 * shows new data. A cell's edit callback leads to one editing method that reads the records again,
 * checks them, asks for a value, writes it for the selected pupils and reloads. One flag marks
 * changes the code itself makes to the widgets, so that their events are not taken for the user's.
 */
#include "guidance/AffichageSaisieOrientation.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElevesPanel.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/SaisieMemo.h"
#include "foundation/DateHeure.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "objectdb/Traduction.h"
#include "people/LignesRessources.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/windows/CodePages.h"
#include "tables/UniteTable.h"
#include "tables/orientation/DossierOrientationEleve.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// The one live form, or null while the screen is not shown. ActiverSaisieOrientation sets it and
// DesactiverSaisieOrientation clears it at once, although the form itself is destroyed later
// through deleteLater.
TFicheAffichageSaisieOrientation* FicheAffichageSaisieOrientation = nullptr;

namespace {

using R = RoleColonneOrientation;
constexpr vcl::TColor kGris = 0xE2E2E2;
// DT_NOPREFIX keeps an ampersand in a label as a plain character, and DT_VCENTER has an effect
// only together with DT_SINGLELINE. The single line is also why TexteCellule flattens the line
// breaks of comments.
constexpr uint32_t kFormatCellule = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// Shared by the rows, the numbers beside them and the place where the comment editor opens.
// Changing it in one of these places alone would shift them against each other.
constexpr int kHauteurLigne = 19;
// The lists' left edge, and the panels of the rows' numbers between the lists' captions and the family
// lists: a caption keeps the width its longest word takes in our fonts.
constexpr int kGaucheListes = 76, kGaucheNumeros = 58;

// Nom is a key and not a displayed text: the captions, the hints and the layout find a column by
// it. Role decides what TexteCellule writes and which dialog Editer opens, so lists with different
// column names share the same code.
struct ColonneOrientation {
    const char* Nom;
    int Largeur;
    R Role;
};
// Genre is the step under which the pupil's entries are looked up. A family list and its answer
// list carry the same Genre, because the answer is a field of the family's entry and not an entry
// of its own; Lignes is the number of wishes shown.
struct DeclarationListe {
    const char* Nom;
    uint8_t Genre;
    int Lignes;
    std::vector<ColonneOrientation> Colonnes;
};

// The position in this table is the list's number, used for Listes, GenreListe and the kListe
// constants, so the rows must stay in the order of those constants. Column names are unique across
// the whole table: the constructor looks for a caption's column in each list, and a name used
// twice would get two captions.
const std::array<DeclarationListe, kNombreListesOrientation>& Declarations() {
    static const std::array<DeclarationListe, kNombreListesOrientation> d = {{
        {"ListeDemandeFamilleT2",
         1,
         4,
         {{"DF1Libelle", 60, R::Orientation},
          {"DF1Nature", 60, R::Nature},
          {"DF1Specialite", 110, R::Specialite},
          {"DF1Option", 90, R::Option},
          {"DF1Commentaire", 124, R::Commentaire}}},
        {"ListeReponseT2", 1, 4, {{"DF1AvisDuConseil", 35, R::Reponse}}},
        {"ListeDemandeFamilleT3",
         2,
         4,
         {{"DF2Libelle", 60, R::Orientation},
          {"DF2Nature", 60, R::Nature},
          {"DF2Specialite", 110, R::Specialite},
          {"DF2Option", 90, R::Option},
          {"DF2Commentaire", 124, R::Commentaire}}},
        {"ListeReponseT3", 2, 4, {{"DF2AvisDuConseil", 35, R::Reponse}}},
        {"ListeAvisConseil",
         3,
         1,
         {{"0", 60, R::Orientation},
          {"1", 60, R::Nature},
          {"2", 110, R::Specialite},
          {"3", 90, R::Option},
          {"3_1", 150, R::Commentaire}}},
        {"ListeDecisionConseil",
         4,
         1,
         {{"DC0", 60, R::Orientation},
          {"DC1", 60, R::Nature},
          {"DC2", 110, R::Specialite},
          {"DC3", 90, R::Option},
          {"DC5", 110, R::Etablissement},
          {"DC6", 80, R::Zone}}},
        {"ListeDecisionDefinitive",
         5,
         1,
         {{"DD0", 60, R::Orientation},
          {"DD1", 60, R::Nature},
          {"DD2", 110, R::Specialite},
          {"DD3", 90, R::Option},
          {"DD5", 110, R::Etablissement},
          {"DD6", 80, R::Zone}}},
        {"ListeOrientationEffective",
         6,
         1,
         {{"OE0", 60, R::Orientation},
          {"OE1", 60, R::Nature},
          {"OE2", 110, R::Specialite},
          {"OE3", 90, R::Option},
          {"OE5", 110, R::Etablissement},
          {"OE6", 80, R::Zone}}},
    }};
    return d;
}

// The family lists and their answer lists are the ones with several wishes; TexteCellule greys
// their rows by rank and by answer, which the single-row lists do not need.
bool EstListeFamille(int liste) {
    return liste == kListeDemandeFamilleT2 || liste == kListeDemandeFamilleT3;
}
bool EstListeReponse(int liste) {
    return liste == kListeReponseT2 || liste == kListeReponseT3;
}
// The family list beside an answer list, and the other way round.
int ListeJumelle(int liste) {
    // Gives -1 for a list without a neighbour. The selection handler compares this with list
    // numbers from 0 up, so -1 matches none and no second list gets a selected row.
    switch (liste) {
    case kListeDemandeFamilleT2:
        return kListeReponseT2;
    case kListeReponseT2:
        return kListeDemandeFamilleT2;
    case kListeDemandeFamilleT3:
        return kListeReponseT3;
    case kListeReponseT3:
        return kListeDemandeFamilleT3;
    default:
        return -1;
    }
}

std::string Texte(const char* cle) {
    return TraduireCle(cle);
}
// The base's and the language module's texts are in the Windows code page.
QString QDonnee(const std::string& texte) {
    return win::ToQString(texte);
}
QString QTexte(const char* cle) {
    return QDonnee(TraduireCle(cle));
}

std::string CodeOrientation(uint32_t o) {
    std::string t;
    OrientationCodeDe(o, t);
    return t;
}

// Whatever result differs from mrYes counts as a refusal, so callers delete only after an explicit
// Yes.
bool Ouinon(const std::string& question) {
    return AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}

std::string QuestionSuppression(uint8_t genre) {
    std::string libelle;
    LibelleGenreEtape(genre, libelle);
    return Texte("EcnAffOrientationVoulezVousSupprimer") + " " + libelle + " ?";
}

// The photo window's slot of the guidance entry.
constexpr int kEmplacementPhotoOrientation = 9;
// Makes activation and deactivation harmless when repeated: the first returns at once if this is
// true, the second if it is false. The refresh also does nothing while it is false.
bool saisieAffichee = false;
// Set at activation from the argument and kept until deactivation, which uses it to know whether
// the class list and the pupils panel were attached and have to be removed.
bool dansFicheEleve = false;
// Kept so that deactivation can cut it by hand. The form that serves as its context lives on until
// deleteLater takes effect, and a change of class selection in the meantime would still run the
// lambda.
QMetaObject::Connection suiviClasses;

} // namespace

// Creates the widgets and their handlers but reads no pupil and places nothing: titles come from
// ActualiserSaisieOrientation, texts and columns from Remplir, positions from Disposer.
TFicheAffichageSaisieOrientation::TFicheAffichageSaisieOrientation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageSaisieOrientation");
    PanelAffichageOrientation = new TVyxPanel(this);
    PanelAffichageOrientation->setObjectName("PanelAffichageOrientation");
    PanelTitreOrientation = new QLabel(PanelAffichageOrientation);
    PanelTitreOrientation->setObjectName("PanelTitreOrientation");
    BtnPhoto = new QToolButton(PanelTitreOrientation);
    BtnPhoto->setObjectName("BtnPhoto");
    BtnPhoto->setCheckable(true);
    // the glyph the transcript's photo button shows
    BtnPhoto->setIcon(BtnPhoto->style()->standardIcon(QStyle::SP_DialogHelpButton));
    BtnPhoto->setToolTip(QTexte("EcnAffOrientationPhotoEleve"));
    QObject::connect(BtnPhoto, &QToolButton::clicked, this, [this] { BtnPhotoClick(); });
    PanelFenetreOrientation = new QWidget(PanelAffichageOrientation);
    PanelFenetreOrientation->setObjectName("PanelFenetreOrientation");

    PanelsInfosEleve = new QWidget(PanelFenetreOrientation);
    PanelsInfosEleve->setObjectName("PanelsInfosEleve");
    // Word wrap lets a long list of options run over several lines in the taller boxes that
    // Disposer gives to the option labels.
    const auto label = [&](const char* nom) {
        auto* l = new QLabel(PanelsInfosEleve);
        l->setObjectName(nom);
        l->setWordWrap(true);
        return l;
    };
    LabelTitreAP = label("LabelTitreAP");
    LabelTitreAP->setText(QTexte("EcnAffOrientationTitreAP"));
    LabelClasseAP = label("LabelClasseAP");
    LabelFormationAP = label("LabelFormationAP");
    LabelOptionsAP = label("LabelOptionsAP");
    LabelEtab = label("LabelEtab");
    LabelTitre = label("LabelTitre");
    LabelTitre->setText(QTexte("EcnAffOrientationTitre"));
    LabelFormation = label("LabelFormation");
    for (QLabel* titre : {LabelTitreAP, LabelTitre}) {
        QFont gras = titre->font();
        gras.setBold(true);
        titre->setFont(gras);
    }
    LabelClasse = label("LabelClasse");
    LabelOptions = label("LabelOptions");
    LabelAbsence = label("LabelAbsence");

    ScrollBox1 = new QScrollArea(PanelFenetreOrientation);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    PanelListes = new QWidget;
    PanelListes->setObjectName("PanelListes");
    // The scroll area takes ownership of PanelListes, which is why it was created without a
    // parent. It does not resize its widget by default, so Disposer has to set the size of
    // PanelListes itself.
    ScrollBox1->setWidget(PanelListes);
    const auto groupe = [&](const char* nom) {
        auto* g = new QGroupBox(PanelListes);
        g->setObjectName(nom);
        return g;
    };
    GroupBoxT2 = groupe("GroupBoxT2");
    GroupBoxT3 = groupe("GroupBoxT3");
    GroupBoxAppel = groupe("GroupBoxAppel");
    PanelOrientationEffective = new QWidget(PanelListes);
    PanelOrientationEffective->setObjectName("PanelOrientationEffective");
    PanelReport = new QWidget(PanelListes);
    PanelReport->setObjectName("PanelReport");
    BtnReport = new QPushButton(PanelReport);
    BtnReport->setObjectName("BtnReport");
    QObject::connect(BtnReport, &QPushButton::clicked, this, [this] { Reporter(); });
    CBAppel = new QCheckBox(GroupBoxAppel);
    CBAppel->setObjectName("CBAppel");
    CBAppel->setText(QTexte("EcnAffOrientationAppel"));
    CBAppel->setTristate(false);
    // clicked is emitted for the user's action and not for setChecked, so filling the box in
    // Remplir does not write anything to the pupils' records.
    QObject::connect(CBAppel, &QCheckBox::clicked, this, [this] { CocherAppel(); });

    for (int i = 0; i < kNombreListesOrientation; ++i) {
        // The tests run in order and rely on the numbering of Declarations. The T3 family list,
        // for example, is number 2: it fails the first test and is caught by i <= kListeReponseT3.
        // The last branch is left for the effective orientation.
        QWidget* parent = i <= kListeReponseT2 || i == kListeAvisConseil       ? GroupBoxT2
                          : i <= kListeReponseT3 || i == kListeDecisionConseil ? GroupBoxT3
                          : i == kListeDecisionDefinitive                      ? GroupBoxAppel
                                                                               : PanelOrientationEffective;
        auto* l = new TVyxSortedStringList(parent);
        l->setObjectName(Declarations()[size_t(i)].Nom);
        l->Liste->SetDefaultRowHeight(kHauteurLigne);
        // With no fixed rows or columns, the grid's row 0 is wish 1. The scroll bars can be absent
        // because Remplir gives each list the height of its rows.
        l->Liste->SetFixedCols(0);
        l->Liste->SetFixedRows(0);
        l->Liste->SetScrollBars(TScrollStyle::ssNone);
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
        // Keeps a single selected row on the screen, apart from the answer or family list beside
        // it, which follows on the same row. The lists are told apart by number, so the lambda
        // needs Listes to be completely filled by the time a selection happens.
        l->SurSelection = [this, i](vcl::TObject*) {
            if (Remplissage)
                return;
            // Clearing and selecting rows in the other lists can raise this same handler for them.
            // The flag makes those nested calls return at once, so they cannot clear the selection
            // just made.
            Remplissage = true;
            const int jumelle = ListeJumelle(i);
            // Selected rows are counted from 1 here, and 0 stands for none. Editer and
            // TexteCellule count rows from 0 and add 1 to get the wish: selected row 2 is their
            // rangee 1, and both are wish 2.
            const int rangee = Listes[size_t(i)]->NombreLignesSelectionnees() > 0
                                   ? Listes[size_t(i)]->LigneSelectionnee(1)
                                   : 0;
            // An empty selection leaves the last list and wish as they were, so
            // OrientationCouranteSaisieOrientation goes on answering for the row chosen last.
            if (rangee > 0) {
                ListeCourante = i;
                VoeuCourant = uint32_t(rangee);
            }
            for (int j = 0; j < kNombreListesOrientation; ++j) {
                if (j == i)
                    continue;
                Listes[size_t(j)]->ViderSelection();
                if (j == jumelle && rangee > 0)
                    Listes[size_t(j)]->SelectionnerLigne(rangee);
            }
            Remplissage = false;
            Invalider();
        };
        // The answer lists get no deletion handlers: an answer lives inside the family's entry,
        // and removing that entry is done from the family list.
        if (!EstListeReponse(i)) {
            // Deletion is offered when the first pupil has an entry on the selected row. Without a
            // selection, row 1 is taken, as in the deletion itself.
            l->SurRequeteSuppression = [this, i](vcl::TObject*, TListCoord) {
                const int rangee = Listes[size_t(i)]->NombreLignesSelectionnees() > 0
                                       ? Listes[size_t(i)]->LigneSelectionnee(1)
                                       : 1;
                return !Images.empty() && Images.front().Entree(GenreListe(i), uint32_t(rangee)) != nullptr;
            };
            l->SurSuppression = [this, i](vcl::TObject*) {
                const int rangee = Listes[size_t(i)]->NombreLignesSelectionnees() > 0
                                       ? Listes[size_t(i)]->LigneSelectionnee(1)
                                       : 1;
                // SupprimerRangee counts from 0, hence the subtraction: selected row 3 is passed
                // as 2 and becomes wish 3 again there.
                SupprimerRangee(i, rangee - 1);
            };
        }
        l->SurAccederInfoFantome = [this, i](vcl::TObject*, int, int) {
            const int rangee = Listes[size_t(i)]->NombreLignesSelectionnees() > 0
                                   ? Listes[size_t(i)]->LigneSelectionnee(1)
                                   : 1;
            const EntreeOrientationLue* e =
                Images.empty() ? nullptr : Images.front().Entree(GenreListe(i), uint32_t(rangee));
            return e ? CodeOrientation(e->Entree.Orientation) : std::string();
        };
        // These three lists hold the columns that BulleCellule has a text for; on the others it
        // would return an empty hint.
        if (i == kListeDemandeFamilleT2 || i == kListeDemandeFamilleT3 || i == kListeAvisConseil)
            l->Liste->ShowHint = true;
        if (i == kListeDemandeFamilleT2 || i == kListeDemandeFamilleT3 || i == kListeAvisConseil)
            l->Liste->OnMouseMove = [this, i](vcl::TObject*, vcl::TShiftState shift, int x, int y) {
                TVyxSortedStringList* liste = Listes[size_t(i)];
                AfficherInfoFantomeListeTriee(liste, shift, x, y,
                                              [this, i, liste](int colonne, int ligne, std::string& nom) {
                                                  // Writes the column's name back for the caller and
                                                  // sets the hint from the same name. The line number
                                                  // is counted from 1 here, while BulleCellule expects
                                                  // 0 for the first row.
                                                  nom = liste->LireNomColonneAffichee(colonne);
                                                  liste->Liste->SetHint(BulleCellule(i, nom, ligne - 1));
                                              });
            };
        // The handlers above find their list through this slot when an event arrives, so it must
        // be filled before the screen is shown.
        Listes[size_t(i)] = l;
    }
    // the captions over the columns, and left of each list
    static const std::pair<const char*, const char*> kTitres[] = {
        {"DF1Libelle", "EcnAffOrientationTitreOrientation"},
        {"DF1Specialite", "EcnAffOrientationTitreSpecialite"},
        {"DF1Option", "EcnAffOrientationTitreOptions"},
        {"DF1Commentaire", "EcnAffOrientationTitreCommentaire"},
        {"DF1AvisDuConseil", "EcnAffOrientationTitreReponse"},
        {"DF2Libelle", "EcnAffOrientationTitreOrientation"},
        {"DF2Specialite", "EcnAffOrientationTitreSpecialite"},
        {"DF2Option", "EcnAffOrientationTitreOptions"},
        {"DF2Commentaire", "EcnAffOrientationTitreCommentaire"},
        {"DF2AvisDuConseil", "EcnAffOrientationTitreReponse"},
        {"0", "EcnAffOrientationTitreOrientation"},
        {"2", "EcnAffOrientationTitreSpecialite"},
        {"3", "EcnAffOrientationTitreOptions"},
        {"3_1", "EcnAffOrientationTitreCommentaire"},
        {"DC0", "EcnAffOrientationTitreOrientation"},
        {"DC2", "EcnAffOrientationTitreSpecialite"},
        {"DC3", "EcnAffOrientationTitreOptions"},
        {"DC5", "EcnAffOrientationTitreEtablissement"},
        {"DC6", "EcnAffOrientationTitreZone"},
    };
    // Looks for each caption's column by name in the whole table and records the label, its list
    // and the column, so that Disposer can follow the column's real position. The names are turned
    // into std::string because == on two const char* would compare addresses.
    for (const auto& [colonne, cle] : kTitres)
        for (int i = 0; i < kNombreListesOrientation; ++i)
            for (const ColonneOrientation& c : Declarations()[size_t(i)].Colonnes)
                if (colonne == std::string(c.Nom)) {
                    // The label is a child of the list's own parent: Disposer places it from the
                    // list's x and y, which are only meaningful within that same parent.
                    auto* titre = new QLabel(QTexte(cle), Listes[size_t(i)]->parentWidget());
                    if (colonne == std::string("DF1AvisDuConseil") || colonne == std::string("DF2AvisDuConseil"))
                        titre->setToolTip(QTexte("EcnAffOrientationHintReponse"));
                    else if (colonne == std::string("DC5"))
                        titre->setToolTip(QTexte("EcnAffOrientationHintEtab"));
                    TitresColonnes.push_back({titre, i, colonne});
                }
    // The answer lists are missing on purpose of layout: they stand to the right of the family
    // lists, so the space on their left is taken.
    static const std::pair<int, const char*> kGauche[] = {
        {kListeDemandeFamilleT2, "EcnAffOrientationDemandesFamille"},
        {kListeAvisConseil, "EcnAffOrientationAvisConseil"},
        {kListeDemandeFamilleT3, "EcnAffOrientationDemandesFamille"},
        {kListeDecisionConseil, "EcnAffOrientationDecisionConseil"},
        {kListeDecisionDefinitive, "EcnAffOrientationDecisionDefinitive"},
        {kListeOrientationEffective, "EcnAffOrientationOrientationEffective"},
    };
    for (const auto& [liste, cle] : kGauche) {
        auto* titre = new QLabel(QTexte(cle), Listes[size_t(liste)]->parentWidget());
        titre->setWordWrap(true);
        TitresListes.push_back({titre, liste});
    }
    // k is 0 for the T2 group and 1 for T3, r the row from 0. With k = 1 and r = 0 the label is
    // named PanelNumeroT3_1 and shows 1.
    for (size_t k = 0; k < NumerosRangees.size(); ++k)
        for (size_t r = 0; r < NumerosRangees[k].size(); ++r) {
            auto* numero = new QLabel(QString::number(r + 1), k == 0 ? GroupBoxT2 : GroupBoxT3);
            numero->setObjectName(QString("PanelNumeroT%1_%2").arg(k + 2).arg(r + 1));
            numero->setAlignment(Qt::AlignCenter);
            numero->setFrameStyle(QFrame::Panel | QFrame::Raised);
            NumerosRangees[k][r] = numero;
        }
}

TFicheAffichageSaisieOrientation::~TFicheAffichageSaisieOrientation() {
    // A form awaiting its deferred deletion may be destroyed after a new one was created. The
    // comparison keeps it from clearing the pointer to its successor.
    if (FicheAffichageSaisieOrientation == this)
        FicheAffichageSaisieOrientation = nullptr;
}

// The number must be a valid list number, since the table access checks no bounds.
// OrientationCouranteSaisieOrientation therefore tests for a negative ListeCourante before it
// calls this.
uint8_t TFicheAffichageSaisieOrientation::GenreListe(int liste) {
    return Declarations()[size_t(liste)].Genre;
}
int TFicheAffichageSaisieOrientation::LignesListe(int liste) {
    return Declarations()[size_t(liste)].Lignes;
}

// No pupil counts as forbidden. With several pupils, the right is asked for the first of the
// selection and the result holds for the whole screen.
bool TFicheAffichageSaisieOrientation::SaisieInterdite() const {
    if (Eleves.empty())
        return true;
    return !DroitSurEleveOrientation(Eleves.front(),
                                     [] { return AdministrationEcrans.AutoriseSaisieOrientation(); });
}

// Reads again what the painting needs: the pupils' entries, the first pupil's file, the level of
// the class and the marks of difference. Eleves and NumeroClasse must be set before. Replacing
// Images invalidates the entry pointers taken from it earlier, so a caller must not use one after
// this call.
void TFicheAffichageSaisieOrientation::Recharger() {
    Images = LireImagesOrientation(Eleves);
    ChargerOrientationEleve(Eleves.empty() ? 0 : Eleves.front(), NumeroClasse);
    const std::optional<tvl::Classe> c = LireEnregistrement<tvl::Classe>(NumeroClasse);
    // 0 stands both for a class that cannot be read and for a class without a level; Editer treats
    // the two cases apart.
    Niveau = c ? c->Niveau : 0;
    // Cleared first, because the comparison below is skipped when one of the two entries is
    // missing, and the marks of the previous pupil would otherwise stay.
    OrientationDiffere = NatureDiffere = SpecialiteDiffere = OptionDiffere = false;
    const EntreeOrientationLue* voeu =
        Images.empty() ? nullptr : Images.front().Entree(kGenreDemandeEtape2, 1);
    // The comparison is made for a single pupil only. With several, avis stays null and nothing is
    // marked as different.
    const EntreeOrientationLue* avis =
        Images.size() == 1 ? Images.front().Entree(kGenreAvisConseil, 1) : nullptr;
    if (voeu && avis) {
        OrientationDiffere = voeu->Entree.Orientation != avis->Entree.Orientation;
        // The nature is derived from the orientation at the level of the class, so two
        // orientations can differ and still share a nature. With orientations 12 and 15 of the
        // same nature, OrientationDiffere becomes true and NatureDiffere stays false.
        NatureDiffere = NatureOrientationAuNiveau(Niveau, voeu->Entree.Orientation) !=
                        NatureOrientationAuNiveau(Niveau, avis->Entree.Orientation);
        SpecialiteDiffere = voeu->Entree.Specialite != avis->Entree.Specialite;
        OptionDiffere = voeu->Entree.Option != avis->Entree.Option;
    }
}

// rangee counts from 0. Comment columns give the first pupil's whole comment, which the narrow
// column may cut; the second family list's other columns explain why their first row is drawn in
// red.
std::string TFicheAffichageSaisieOrientation::BulleCellule(int liste, const std::string& colonne,
                                                           int rangee) const {
    if (Images.empty())
        return std::string();
    if (colonne == "DF1Commentaire" || colonne == "3_1" || colonne == "DF2Commentaire") {
        const EntreeOrientationLue* e = Images.front().Entree(GenreListe(liste), uint32_t(rangee + 1));
        return e ? e->Commentaire : std::string();
    }
    const bool differe =
        (colonne == "DF2Libelle" && OrientationDiffere) || (colonne == "DF2Nature" && NatureDiffere) ||
        (colonne == "DF2Specialite" && SpecialiteDiffere) || (colonne == "DF2Option" && OptionDiffere);
    // The marks of difference were worked out for wish 1, so they say nothing about the rows below
    // the first.
    return rangee == 0 && differe ? Texte("EcnAffOrientationOrientationDiffere") : std::string();
}

void TFicheAffichageSaisieOrientation::Invalider() {
    // A repaint is enough after a reload because the draw callbacks call TexteCellule again.
    // Columns and editing options do not change this way; they need Remplir.
    for (TVyxSortedStringList* l : Listes)
        l->Invalidate();
}

// Returns the text of one cell and tells through grise whether it is drawn on grey. The text comes
// from the first pupil's entry, after a test that the selected pupils agree on the value; when
// they differ, the xxxx text stands in its place.
std::string TFicheAffichageSaisieOrientation::TexteCellule(int liste, R role, int rangee, bool& grise) const {
    grise = false;
    const uint8_t genre = GenreListe(liste);
    const uint32_t voeu = uint32_t(rangee + 1);
    const std::string xxxx = Texte("EcnAffOrientationxxxx");
    if (Images.empty())
        return std::string();
    const ImageOrientationEleve& premier = Images.front();
    const EntreeOrientationLue* e = premier.Entree(genre, voeu);
    const bool famille = EstListeFamille(liste) || EstListeReponse(liste);
    // The nature is left out because it has its own rules below. Suppose one pupil has a single
    // wish: on row 1 (wish 2) the count 1 is not below 1, so the cell stays open for the next
    // wish; on row 2 (wish 3) 1 < 2, so it is grey and empty.
    if (famille && role != R::Nature) {
        // beyond the next free wish, or a wish before it some pupil lacks
        const bool horsDeRang = (!e && premier.Compter(genre) < uint32_t(rangee)) ||
                                (Images.size() > 1 && rangee > 0 && VoeuManquant(Images, genre, voeu - 1));
        if (horsDeRang) {
            grise = true;
            return std::string();
        }
        // The mask keeps the low seven bits of Avis, so 0x82 is compared as 2. Once a wish has an
        // answer its own cells turn grey, while the answer cell does not.
        if (role != R::Reponse && e && (e->Entree.Avis & 0x7F) != kAvisAucun)
            grise = true;
    }
    switch (role) {
    case R::Orientation:
        // Agreement without an entry for the first pupil gives an empty cell; the marker is kept
        // for pupils who differ.
        return MemeOrientationPourTous(Images, genre, voeu)
                   ? (e ? CodeOrientation(e->Entree.Orientation) : std::string())
                   : xxxx;
    case R::Nature: {
        // Grey in each case, since the nature is worked out from the orientation and cannot be
        // edited.
        grise = true;
        // With several pupils the work goes on even if the first has no entry, because the others
        // may have one and the difference has to show.
        if (Images.size() == 1 && !e)
            return std::string();
        const auto nature = [&](uint32_t n) {
            std::string t;
            NatureLibelleCourt(n, t);
            return t;
        };
        const std::optional<Orientation> o =
            e ? LireEnregistrement<Orientation>(e->Entree.Orientation) : std::nullopt;
        std::string cycle;
        if (o)
            OrientationLibelleCycleCourt(o->Cycle, cycle);
        // Taken from the Niveau that Recharger read, so the nature shown depends on the class as
        // well as on the entry.
        const uint32_t n = e ? NatureOrientationAuNiveau(Niveau, e->Entree.Orientation) : 0;
        const bool memesNatures = MemeNaturePourTous(Images, Niveau, genre, voeu);
        const bool memesCycles = MemeTypeOrientationPourTous(Images, genre, voeu);
        // Nature and cycle are compared separately so that the shared half can still be shown.
        // Agreement on both gives the nature and the cycle; on the cycle alone, the marker
        // followed by the cycle; on the nature alone, the nature followed by (xx); on neither, the
        // marker alone.
        if (MemeOrientationPourTous(Images, genre, voeu) || (memesNatures && memesCycles))
            return nature(n) + " " + cycle;
        if (memesCycles)
            return xxxx + cycle;
        if (memesNatures)
            return nature(n) + " (xx)";
        return xxxx;
    }
    case R::Specialite: {
        if (!MemeSpecialitePourTous(Images, genre, voeu))
            return xxxx;
        const std::optional<Specialite> s =
            e ? LireEnregistrement<Specialite>(e->Entree.Specialite) : std::nullopt;
        return s ? s->Libelle.Texte() : std::string();
    }
    case R::Option: {
        if (!MemeOptionPourTous(Images, genre))
            return xxxx;
        // shared or not is wish 1's; the text is the row's own entry's
        std::string t;
        if (e)
            OptionLibelleCompletDe(e->Entree.Option, t);
        return t;
    }
    case R::Commentaire: {
        if (!MemeCommentairePourTous(Images, genre, voeu))
            return xxxx;
        std::string t = e ? e->Commentaire : std::string();
        // Puts the comment on one line: a carriage return becomes a space and a line feed
        // disappears, so "a\r\nb" is drawn as "a b". The stored comment keeps its line breaks, and
        // BulleCellule shows it unchanged.
        std::replace(t.begin(), t.end(), '\r', ' ');
        t.erase(std::remove(t.begin(), t.end(), '\n'), t.end());
        return t;
    }
    case R::Reponse: {
        if (!MemeReponsePourTous(Images, genre, voeu))
            return xxxx;
        std::string t;
        // The same mask as in the greying test, so that the text and the grey background rest on
        // the same answer value.
        if (e)
            TexteAvisOrientationCourt(uint8_t(e->Entree.Avis & 0x7F), t);
        return t;
    }
    case R::Etablissement: {
        // Compared for the step as a whole, without a wish number: the lists that have this column
        // show a single row. The zone below works the same way.
        if (!MemeEtablissementPourTous(Images, genre))
            return xxxx;
        const std::optional<EtablissementAccueil> a =
            e ? LireEnregistrement<EtablissementAccueil>(e->Entree.EtablissementAccueil) : std::nullopt;
        return a ? a->Nom.Texte() : std::string();
    }
    case R::Zone: {
        if (!MemeZonePourTous(Images, genre))
            return xxxx;
        const std::optional<Zone> z = e ? LireEnregistrement<Zone>(e->Entree.Zone) : std::nullopt;
        return z ? z->Libelle.Texte() : std::string();
    }
    }
    return std::string();
}

// Fills the header labels, rebuilds the columns with their callbacks and sets what may be edited.
// It uses what Recharger read, so it has to come after it.
void TFicheAffichageSaisieOrientation::Remplir() {
    // Removing columns and setting the number of rows can raise selection events, which the flag
    // keeps out of ListeCourante and VoeuCourant.
    Remplissage = true;
    const DossierOrientationEleve* d = DossierOrientationEleveCourant();
    // Without a current file the labels keep their former texts; the lists are filled all the
    // same, since they depend on Images.
    if (d) {
        const std::optional<tvl::Classe> ap = LireEnregistrement<tvl::Classe>(d->ClasseAnneePrecedente);
        const std::optional<tvl::Classe> c = LireEnregistrement<tvl::Classe>(NumeroClasse);
        std::string options;
        // In this call and in Mef, index 0 is the previous year and 1 the current one, matching
        // the left and right halves of the header.
        LireOptionsEleve(0, options);
        LabelClasseAP->setText(QTexte("EcnAffOrientationClasse") + " " + QDonnee(ap ? ap->Nom.Texte() : ""));
        LabelOptionsAP->setText(QTexte("EcnAffOrientationOptions") + " " + QDonnee(options));
        const auto formation = [](uint32_t mef) {
            const std::optional<Mef> m = LireEnregistrement<Mef>(mef);
            return QTexte("EcnAffOrientationFormation") + " " + QDonnee(m ? m->Libelle.Texte() : "");
        };
        LabelFormationAP->setText(formation(d->Mef[0]));
        LabelFormation->setText(formation(d->Mef[1]));
        LireOptionsEleve(1, options);
        LabelClasse->setText(QTexte("EcnAffOrientationClasse") + " " + QDonnee(c ? c->Nom.Texte() : ""));
        LabelOptions->setText(QTexte("EcnAffOrientationOptions") + " " + QDonnee(options));
        QString absences;
        // Zero or less shows the word for none. Otherwise the number has two decimals in the
        // locale's format, and the plural text starts at 1: 0.5 takes EcnAffOrientationDJ and 1
        // takes EcnAffOrientationDJs.
        if (!(d->NombreAbsences > 0))
            absences = QTexte("EcnAffOrientationAucune");
        else
            absences = QLocale().toString(double(d->NombreAbsences), 'f', 2) +
                       QTexte(d->NombreAbsences >= 1 ? "EcnAffOrientationDJs" : "EcnAffOrientationDJ");
        LabelAbsence->setText(QTexte("EcnAffOrientationAbs") + " " + absences);
    }
    const bool interdite = SaisieInterdite();
    for (int i = 0; i < kNombreListesOrientation; ++i) {
        TVyxSortedStringList* l = Listes[size_t(i)];
        // Remplir runs at each refresh; without this the new columns would be added after those of
        // the previous run.
        l->SupprimerColonnes();
        for (const ColonneOrientation& c : Declarations()[size_t(i)].Colonnes) {
            const R role = c.Role;
            // Captures the list's number and the column's role, not the data: the text is worked
            // out at each paint, which is what lets Editer finish with a reload and a repaint.
            TDessinColonne dessin = [this, i, role](TVyxCustomList* liste, int, int row, vcl::TRect& r,
                                                    TListVyxDrawState etat) {
                auto& canvas = liste->Canvas();
                const bool choisie = etat & gdSelected;
                bool grise = false;
                const std::string t = TexteCellule(i, role, row - liste->FixedRows(), grise);
                canvas.Brush.Color = choisie ? vcl::clNavy : grise ? kGris : vcl::clWhite;
                // The definitive decision only exists after an appeal, so its row is grey while
                // the box is not ticked. The box's mixed state also counts as checked for
                // isChecked().
                if (i == kListeDecisionDefinitive && !CBAppel->isChecked() && !choisie)
                    canvas.Brush.Color = kGris;
                canvas.FillRect(r);
                canvas.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
                const int rangee = row - liste->FixedRows();
                // Draws in red the parts of the first T3 wish that differ from the council's
                // advice, following the marks set by Recharger. The red is applied last and so
                // also replaces the white of a selected cell.
                const bool rouge =
                    i == kListeDemandeFamilleT3 && rangee == 0 &&
                    ((role == R::Orientation && OrientationDiffere) || (role == R::Nature && NatureDiffere) ||
                     (role == R::Specialite && SpecialiteDiffere) || (role == R::Option && OptionDiffere));
                if (rouge)
                    canvas.Font.SetColor(vcl::clRed);
                DessinerTexteCellule(canvas, r, 2, 0, t, kFormatCellule);
            };
            TEditionColonne edition;
            // The nature column gets an empty callback, since its value follows from the
            // orientation.
            if (role != R::Nature)
                edition = [this, i, role](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&,
                                          bool& continuer) {
                    continuer = false;
                    Editer(i, role, row - liste->FixedRows());
                };
            l->AjouterColonne(c.Nom, c.Largeur, nullptr, nullptr, std::move(dessin), std::move(edition), "");
        }
        uint32_t options = 0;
        // A user without the right cannot even select a row. An answer list can be modified but
        // offers no deletion, in line with the handlers the constructor left out.
        if (interdite)
            options = SansSelection;
        else if (EstListeReponse(i))
            options = AvecModification;
        else
            options = AvecSuppression | AvecModification;
        if (i == kListeDecisionDefinitive && !CBAppel->isChecked())
            options = interdite ? SansSelection : 0;
        l->Liste->SetVyxOptions(options);
        l->setCursor(interdite ? Qt::ForbiddenCursor : Qt::ArrowCursor);
        l->DefinirNombreLignes(LignesListe(i), 2, 0);
        // Leaves room for the rows plus a small margin: four rows take 4 * 19 + 5 = 81 pixels, one
        // row 19 + 3 = 22. Disposer reads these heights back, so it must run after Remplir for the
        // positions to fit.
        l->setFixedHeight(LignesListe(i) * kHauteurLigne + (LignesListe(i) > 1 ? 5 : 3));
        l->setFixedWidth(l->CalculerLargeurTotale() + 5);
    }
    // Pupils who agree get a plain two-state box. If they differ, the third state is allowed and
    // shown, so that the box does not claim a value that holds for some of them only.
    if (MemeAppelPourTous(Images)) {
        CBAppel->setTristate(false);
        CBAppel->setChecked(!Images.empty() && Images.front().Appel != 0);
    } else {
        CBAppel->setTristate(true);
        CBAppel->setCheckState(Qt::PartiallyChecked);
    }
    // This is what keeps a user without the right from reaching CocherAppel, which makes no such
    // test itself.
    CBAppel->setEnabled(!interdite);
    Remplissage = false;
}

// Places each widget by hand from the host's size. The lists must be placed before the captions
// and numbers, which take their positions from them, and the visibility of the groups must be
// settled before the call, because hidden ones take no room.
void TFicheAffichageSaisieOrientation::Disposer() {
    QWidget* hote = PanelAffichageOrientation->parentWidget();
    const int largeur = hote ? hote->width() : width();
    const int hauteur = hote ? hote->height() : height();
    PanelAffichageOrientation->setGeometry(0, 0, largeur, hauteur);
    PanelTitreOrientation->setGeometry(0, 0, largeur, 24);
    BtnPhoto->setGeometry(std::max(0, largeur - 26), 1, 22, 22);
    PanelFenetreOrientation->setGeometry(0, 26, largeur, std::max(0, hauteur - 26));
    int haut = 0;
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while a
    // parent is not yet shown, and a layout made at that moment would lose the header.
    if (!PanelsInfosEleve->isHidden()) {
        PanelsInfosEleve->setGeometry(0, 0, largeur, 100);
        const int moitie = largeur / 2 - 2;
        LabelTitreAP->setGeometry(4, 0, moitie - 8, 18);
        LabelClasseAP->setGeometry(4, 18, moitie - 8, 18);
        LabelFormationAP->setGeometry(4, 36, moitie - 8, 18);
        // The label ends at the panel's bottom, 54 + 46 = 100, unless the establishment's label is
        // there; it then stops at 54 + 28 = 82, where that label begins.
        LabelOptionsAP->setGeometry(4, 54, moitie - 8, LabelEtab->isHidden() ? 46 : 28);
        LabelEtab->setGeometry(4, 82, moitie - 8, 18);
        LabelTitre->setGeometry(moitie + 4, 0, moitie - 8, 18);
        LabelClasse->setGeometry(moitie + 4, 18, moitie - 8, 18);
        LabelFormation->setGeometry(moitie + 4, 36, moitie - 8, 18);
        LabelAbsence->setGeometry(moitie + 4, 54, moitie - 8, 18);
        LabelOptions->setGeometry(moitie + 4, 72, moitie - 8, 28);
        haut = 102;
    }
    ScrollBox1->setGeometry(0, haut, largeur, std::max(0, PanelFenetreOrientation->height() - haut));
    int y = 0, large = 0;
    // Places one group at the current height and moves y below it; a hidden group returns early
    // and leaves no gap. Lists with several rows stand side by side from the top in the order
    // given, a single-row list goes to the bottom.
    const auto placerGroupe = [&](QWidget* g, int hauteurGroupe, std::initializer_list<int> listes) {
        if (g->isHidden())
            return;
        int x = kGaucheListes, droite = 0;
        for (int i : listes) {
            TVyxSortedStringList* l = Listes[size_t(i)];
            if (LignesListe(i) == 1) {
                // In a group of 160, a list 22 high lands at 160 - 22 - 5 = 133. The four-row
                // lists end at 26 + 81 = 107, which leaves room for the caption that starts 16
                // pixels above it, at 117.
                l->move(kGaucheListes, hauteurGroupe - l->height() - 5);
            } else {
                l->move(x, 26);
                x += l->width();
            }
            droite = std::max(droite, l->x() + l->width());
        }
        // Grows beyond the window when the lists need it; large keeps the widest group so that the
        // scroll area can show it whole.
        g->setGeometry(0, y, std::max(largeur - 20, droite + 5), hauteurGroupe);
        large = std::max(large, g->width());
        y += hauteurGroupe;
    };
    // The calls are in the order seen on the screen, since each one starts where y stands. With
    // everything shown the height is 160 + 160 + 30 + 70 + 70 = 490, and 330 when the T2 group is
    // hidden.
    placerGroupe(GroupBoxT2, 160, {kListeDemandeFamilleT2, kListeReponseT2, kListeAvisConseil});
    placerGroupe(GroupBoxT3, 160, {kListeDemandeFamilleT3, kListeReponseT3, kListeDecisionConseil});
    if (!PanelReport->isHidden()) {
        PanelReport->setGeometry(0, y, largeur, 30);
        BtnReport->setGeometry(kGaucheListes, 2, 300, 26);
        y += 30;
    }
    CBAppel->setGeometry(8, 18, 60, 20);
    placerGroupe(GroupBoxAppel, 70, {kListeDecisionDefinitive});
    placerGroupe(PanelOrientationEffective, 70, {kListeOrientationEffective});
    // the captions over their columns, the list's name left of its rows
    for (const TitreColonne& c : TitresColonnes) {
        // The list's own column positions are used, so a caption stays over its column whatever
        // widths the declarations give. A caption keeps at least 20 pixels even over a narrower
        // column.
        TVyxSortedStringList* l = Listes[size_t(c.Liste)];
        c.Libelle->setGeometry(l->x() + l->LireAbscisseColonneNommee(c.Colonne), l->y() - 16,
                               std::max(20, l->LireLargeurColonneNommee(c.Colonne)), 16);
    }
    for (const auto& [libelle, liste] : TitresListes) {
        TVyxSortedStringList* l = Listes[size_t(liste)];
        libelle->setGeometry(2, l->y() - (liste == kListeDecisionDefinitive ? 0 : 2), kGaucheNumeros - 4,
                             std::max(l->height(), 30));
    }
    for (size_t k = 0; k < NumerosRangees.size(); ++k) {
        // Numbers follow the family list's rows: the third one, r = 2, stands 2 * 19 = 38 pixels
        // below the first.
        const TVyxSortedStringList* l = Listes[k == 0 ? kListeDemandeFamilleT2 : kListeDemandeFamilleT3];
        for (size_t r = 0; r < NumerosRangees[k].size(); ++r)
            NumerosRangees[k][r]->setGeometry(kGaucheNumeros, l->y() + 2 + int(r) * kHauteurLigne,
                                              l->x() - kGaucheNumeros - 2, kHauteurLigne - 1);
    }
    // Gives the scroll area the real size of its content; without it the groups at the bottom
    // could not be scrolled into view.
    PanelListes->resize(std::max(large, largeur - 20), y);
    // The pupils panel is only attached outside the pupil file, so the file's page leaves it
    // alone.
    if (!dansFicheEleve && PanelElevesSelectionAffiche)
        DimensionnerPanelElevesSelection();
}

// Changes one cell for the selected pupils. Each case first checks that the entries allow the
// change, then asks for the value, and leaves without writing if either fails. rangee counts from
// 0, the wish passed to the entries from 1.
void TFicheAffichageSaisieOrientation::Editer(int liste, R role, int rangee) {
    if (Eleves.empty() || SaisieInterdite())
        return;
    const uint8_t genre = GenreListe(liste);
    const uint32_t voeu = uint32_t(rangee + 1);
    ListeCourante = liste;
    VoeuCourant = voeu;
    // Read again so that the tests below judge the present records and not those of the last
    // paint. Images.front() relies on the return above for an empty selection.
    Images = LireImagesOrientation(Eleves);
    const EntreeOrientationLue* e = Images.front().Entree(genre, voeu);
    QWidget* ancre = Listes[size_t(liste)];
    bool change = false;
    switch (role) {
    case R::Orientation: {
        if (!RangeeDisponible(Images, genre, voeu) || !EntreeNonRepondue(Images, genre, voeu))
            return;
        // the level of the class: asked for a class without one, outside teacher mode
        const std::optional<tvl::Classe> c = LireEnregistrement<tvl::Classe>(NumeroClasse);
        if (!c)
            return;
        // A teacher may go on with level 0, in which case the choice of an orientation is opened
        // without a level. Others must pick one first, and it is stored for the class.
        if (c->Niveau == 0) {
            if (ModeEnseignant()) {
                // a teacher goes on without a level unless his personal-data flag says otherwise
                if (AdministrationEcrans.DrapeauProfesseurConnecte()) {
                    AfficherMessage(true, Texte("EcnAffOrientationSaisieImpossible"), "", gmInformation,
                                    mbOK);
                    return;
                }
            } else {
                if (!SelectionnerNiveau())
                    return;
                const std::vector<uint32_t> niveaux = ElementsChoisis();
                // Goes on only with exactly one level, other than 0, that was actually written.
                if (niveaux.size() != 1 || niveaux.front() == 0 ||
                    !DonnerNiveauClasseOrientation(NumeroClasse, niveaux.front()))
                    return;
                // c was read before the level was given and still holds 0. The choice of the
                // orientation below looks at Niveau first for that reason.
                Niveau = niveaux.front();
            }
        }
        uint32_t orientation = 0;
        if (!SelectionnerOrientation(ancre, Niveau != 0 ? Niveau : c->Niveau, orientation))
            return;
        // The callback lets the modification ask for consent with the deletion question of this
        // step and ignores the argument it receives. The result is a count: 0 means that nothing
        // changed and spares the reload.
        change = ModifierOrientationEtapes(Eleves, genre, voeu, orientation, [genre](uint32_t) {
                     return Ouinon(QuestionSuppression(genre));
                 }) > 0;
        break;
    }
    case R::Specialite: {
        // The first test covers the first pupil too, which is what makes e usable below. The
        // orientation must be shared because the specialities offered are those of a single one.
        if (!TousOntLEntree(Images, genre, voeu) || !MemeOrientationPourTous(Images, genre, voeu) ||
            !EntreeNonRepondue(Images, genre, voeu))
            return;
        uint32_t specialite = 0;
        if (!SelectionnerSpecialite(e->Entree.Orientation, specialite))
            return;
        change = ModifierSpecialiteEtapes(Eleves, genre, voeu, specialite) > 0;
        break;
    }
    case R::Option: {
        // The tests on the entry and the speciality look at wish 1 whatever row was clicked. The
        // clicked row is therefore checked on its own through !e, at least for the first pupil.
        if (!TousOntLEntree(Images, genre, 1) || SpecialiteManquante(Images, genre, 1) ||
            !MemeSpecialitePourTous(Images, genre, 1) || !EntreeNonRepondue(Images, genre, voeu) || !e)
            return;
        uint32_t option = 0;
        if (!SelectionnerOption(ancre, Images.front().Entree(genre, 1)->Entree.Specialite, option))
            return;
        change = ModifierOptionEtapes(Eleves, genre, voeu, option) > 0;
        break;
    }
    case R::Commentaire: {
        const std::optional<tvl::Classe> c = LireEnregistrement<tvl::Classe>(NumeroClasse);
        // Unlike the orientation, the comment does not ask for a missing level: it simply refuses
        // a class without one.
        if (!TousOntLEntree(Images, genre, voeu) || !c || c->Niveau == 0 ||
            !RangeeDisponible(Images, genre, voeu) || !EntreeNonRepondue(Images, genre, voeu))
            return;
        // Starts from the shared comment, or from an empty text when the pupils' comments differ,
        // so that one pupil's words are not offered as if they were common to the selection.
        std::string texte =
            MemeCommentairePourTous(Images, genre, voeu) && e ? e->Commentaire : std::string();
        // Opens the editor at the lower edge of the clicked row: row 0 gives 19 pixels below the
        // list's top, row 2 gives 57.
        const QPoint coin = ancre->mapToGlobal(QPoint(0, (rangee + 1) * kHauteurLigne));
        if (!SaisirMemo(Texte("EcnAffOrientationCommentaire"), coin.x(), coin.y(), 400, texte, 255))
            return;
        change = ModifierCommentaireEtapes(Eleves, genre, voeu, texte) > 0;
        break;
    }
    case R::Reponse: {
        // No test on an existing answer here, unlike the cells of the wish itself: an answer
        // already given must remain open to correction.
        if (!TousOntLEntree(Images, genre, voeu))
            return;
        if (!SelectionnerReponseConseil())
            return;
        const std::vector<uint32_t> avis = ElementsChoisis();
        if (avis.size() != 1)
            return;
        change = ModifierReponseEtapes(Eleves, genre, voeu, uint8_t(avis.front())) > 0;
        break;
    }
    case R::Etablissement: {
        // The establishment belongs to the step, so wish 1 is the one tested and the one whose
        // orientation, speciality and option guide the choice.
        if (!TousOntLEntree(Images, genre, 1))
            return;
        const EntreeOrientationLue* e1 = Images.front().Entree(genre, 1);
        uint32_t etablissement = 0;
        if (!SelectionnerEtablissement(ancre, e1->Entree.Orientation, e1->Entree.Specialite,
                                       e1->Entree.Option, Eleves.size() == 1, ChercherLV1Eleve(1),
                                       etablissement))
            return;
        change = ModifierEtablissementEtapes(Eleves, genre, etablissement) > 0;
        break;
    }
    case R::Zone: {
        // the zone is written into each entry's establishment too: every pupil needs one
        if (!TousOntLEntree(Images, genre, 1) || EtablissementManquant(Images, genre, 1))
            return;
        if (ChoisirZone(ancre)) {
            // The chosen element is read before LibererTableSecondeSelection releases the
            // selection. That release is also done when the user gave up, and a zone of 0 writes
            // nothing.
            const uint32_t zone = ElementSecondeSelectionChoisi();
            if (zone != 0)
                change = ModifierZoneEtapes(Eleves, genre, zone) > 0;
        }
        LibererTableSecondeSelection();
        break;
    }
    case R::Nature:
        return;
    }
    // Nothing was written, so the lists on the screen are still right.
    if (!change)
        return;
    // Reloads the entries and repaints; the columns stay as they are. From here on e no longer
    // points to a valid entry.
    Recharger();
    Invalider();
}

// The tests are in order: a user without the right is turned away before the question is asked.
// rangee counts from 0.
void TFicheAffichageSaisieOrientation::SupprimerRangee(int liste, int rangee) {
    const uint8_t genre = GenreListe(liste);
    if (Eleves.empty() || SaisieInterdite() || !Ouinon(QuestionSuppression(genre)))
        return;
    SupprimerEtapes(Eleves, genre, uint32_t(rangee + 1));
    // A full refresh and not a mere reload: the headline, the columns and the layout are set again
    // as well.
    ActualiserSaisieOrientation();
}

void TFicheAffichageSaisieOrientation::CocherAppel() {
    if (Remplissage || Eleves.empty())
        return;
    // The mixed state counts as ticked, so only a box that ends up fully unticked takes the appeal
    // away from the pupils.
    const bool coche = CBAppel->checkState() != Qt::Unchecked;
    // unticking would delete decisions nobody asked to delete: ask once, No leaves the box ticked
    if (!coche && AppelSupprimeraitDecisions(Eleves) &&
        !Ouinon(Texte("EcnAffOrientationAppelSupprimerDecisions"))) {
        // Nothing is written on a refusal; the box is put back by code, and the flag marks this
        // change as not the user's.
        Remplissage = true;
        CBAppel->setChecked(true);
        Remplissage = false;
        return;
    }
    DefinirAppelEleves(Eleves, coche);
    Recharger();
    // The columns are set again here, because the definitive decision can be edited or not
    // depending on the box.
    Remplir();
    Invalider();
}

// Tests the right again, although the panel with the button is hidden without it. The reload comes
// after the copy so that the lists show the entries it wrote.
void TFicheAffichageSaisieOrientation::Reporter() {
    if (Eleves.empty() || SaisieInterdite())
        return;
    PatienterPendantProcedure(Texte("EcnAffOrientationReportEnCours"),
                              [this] { ReporterDemandesEleves(Eleves); });
    Recharger();
    Invalider();
}

void TFicheAffichageSaisieOrientation::BtnPhotoClick() {
    // clicked arrives after the button has changed its state, so isChecked() is already the new
    // one. The slot is set before the photo is asked for, with pupil 0 standing for no selection.
    EmplacementsPhoto[size_t(kEmplacementPhotoOrientation)].Affichee = BtnPhoto->isChecked();
    AfficherPhotoEleve(Eleves.empty() ? 0 : Eleves.front(), kEmplacementPhotoOrientation);
}

// Builds a new form at each activation. A non-zero argument means the screen is docked in the
// pupil file, where the pupil is given and no list of classes or pupils is attached.
void ActiverSaisieOrientation(QWidget* hote, int32_t argument) {
    if (saisieAffichee || !hote)
        return;
    // Set before the refresh at the end, which would otherwise return without doing anything.
    saisieAffichee = true;
    dansFicheEleve = argument != 0;
    delete FicheAffichageSaisieOrientation;
    FicheAffichageSaisieOrientation = new TFicheAffichageSaisieOrientation;
    TFicheAffichageSaisieOrientation* f = FicheAffichageSaisieOrientation;
    // The panel now belongs to the host, while the form that drives it stays apart and unseen.
    // Deactivation has to take the panel back.
    f->PanelAffichageOrientation->setParent(hote);
    // Attached before the first refresh, which loads the pupil's file and shows the photo.
    AttacherDossierOrientationEleve();
    CreerFenetrePhoto();
    InscrireBoutonPhoto(f->BtnPhoto);
    if (!dansFicheEleve) {
        if (QWidget* listes = HoteListesChoixVueOrientation()) {
            SelectionnerVueRessource(kVueRessourceClasses, listes, 1);
            // the pupils follow the classes chosen, and the screen the pupils
            if (TFicheListeRessources* classes = FicheListeClasses())
                suiviClasses = QObject::connect(classes->Liste, &QListWidget::itemSelectionChanged, f, [] {
                    if (PanelElevesSelectionAffiche)
                        ActualiserPanelElevesSelection(true);
                    ActualiserSaisieOrientation();
                });
            AfficherPanelElevesSelection(listes);
            ActualiserPanelElevesSelection(true);
        }
    }
    // A widget is hidden by a change of parent, so it has to be shown again explicitly.
    f->PanelAffichageOrientation->show();
    ActualiserSaisieOrientation();
    RedimensionnerSaisieOrientation();
}

// Undoes the activation and does nothing if the screen is not shown. Whatever was attached to the
// host is detached before the form is given up for deletion.
void DesactiverSaisieOrientation() {
    if (!saisieAffichee)
        return;
    TFicheAffichageSaisieOrientation* f = FicheAffichageSaisieOrientation;
    DetacherDossierOrientationEleve();
    if (f)
        DesinscrireBoutonPhoto(f->BtnPhoto);
    LibererFenetrePhoto();
    // Cut before the class view is removed, so that a selection change during the removal does not
    // refresh a screen being taken down.
    QObject::disconnect(suiviClasses);
    if (!dansFicheEleve) {
        if (PanelElevesSelectionAffiche)
            RetirerPanelElevesSelection();
        DeselectionnerVueRessource();
    }
    if (f) {
        f->PanelAffichageOrientation->hide();
        // The panel returns to its form and will be destroyed with it, instead of staying behind
        // in the host. deleteLater leaves time for a handler of the form that may still be
        // running.
        f->PanelAffichageOrientation->setParent(f);
        f->deleteLater();
    }
    FicheAffichageSaisieOrientation = nullptr;
    saisieAffichee = false;
}

// Decides whose guidance is shown, under which headline, and whether the lists appear at all. It
// can be called at any moment: without an active form it returns.
void ActualiserSaisieOrientation() {
    TFicheAffichageSaisieOrientation* f = FicheAffichageSaisieOrientation;
    if (!saisieAffichee || !f)
        return;
    f->Eleves = ElevesCourants();
    const std::vector<uint32_t> classes = ClassesSelectionnees();
    // The first selected class comes first, then the present class of the first pupil, then 0,
    // which leaves the level at 0 as well.
    f->NumeroClasse = !classes.empty() ? classes.front()
                      : !f->Eleves.empty()
                          ? ClasseEleveDuPanneau(f->Eleves.front(), double(int64_t(Maintenant())))
                          : 0;
    // in the pupil file, the scheme of the pupil's class
    const std::optional<Classe> classe = LireEnregistrement<Classe>(f->NumeroClasse);
    const uint8_t genrePeriodes = dansFicheEleve && classe ? classe->GenreNotation : GenrePeriodesClasses();
    const bool modification = ModeAccesEnModificationNonVerrouille();
    // Scheme 3 has no first period to show, so the T2 group goes and Disposer moves the T3 group
    // to the top.
    f->GroupBoxT2->setVisible(genrePeriodes != 3);
    switch (genrePeriodes) {
    case 1:
        f->GroupBoxT2->setTitle(QTexte("EcnAffOrientationT2"));
        f->GroupBoxT3->setTitle(QTexte("EcnAffOrientationT3"));
        f->BtnReport->setText(QTexte("TvlMenusEcnAffOrientationReportTrimestriel"));
        f->PanelReport->setVisible(modification);
        break;
    case 2:
        f->GroupBoxT2->setTitle(QTexte("EcnAffOrientationS1"));
        f->GroupBoxT3->setTitle(QTexte("EcnAffOrientationS2"));
        f->BtnReport->setText(QTexte("TvlMenusEcnAffOrientationReportSemestriel"));
        f->PanelReport->setVisible(modification);
        break;
    case 3:
        // With a single group there is no earlier period to copy requests from, nor a period to
        // name in the title.
        f->PanelReport->setVisible(false);
        f->GroupBoxT3->setTitle(QString());
        break;
    default:
        f->GroupBoxT2->setTitle(QTexte("EcnAffOrientationP1"));
        f->GroupBoxT3->setTitle(QTexte("EcnAffOrientationP2"));
        f->BtnReport->setText(QTexte("TvlMenusEcnAffOrientationReportPeriode"));
    }
    QString titre;
    bool rouge = false, donnees = true;
    // the data tab's groups page, no group chosen; the pupil file, elsewhere, is for its own pupil
    if (OngletCourant == kOngletDonnees && VueRessourceCourante == kVueRessourceGroupes &&
        GroupesSelectionnes().empty()) {
        titre = QTexte("EcnAffBulletinSelectionnezGroupe");
        rouge = true;
        donnees = false;
    } else if (!dansFicheEleve && classes.empty() && VueRessourceCourante != kVueRessourceGroupes &&
               VueRessourceCourante != kVueRessourceEleves) {
        titre = QTexte("EcnAffBulletinSelectionnezClasse");
        rouge = true;
        donnees = false;
    } else if (classes.size() >= 2 && f->Eleves.size() >= 2 &&
               (genrePeriodes == 4 || NiveauCommunClasses() == 0)) {
        // Reached with several classes and several pupils when no common level can be used. Two
        // classes with a single pupil chosen pass on to that pupil's own case. The message is not
        // in red, as a selection does exist.
        titre = QTexte("EcnAffOrientationPasLeMemeNiveau");
        donnees = false;
    } else if (f->Eleves.empty()) {
        titre = QTexte("EcnAffBulletinSelectionnezEleve");
        rouge = true;
        donnees = false;
    } else if (f->Eleves.size() == 1) {
        const std::optional<Eleve> e = LireEnregistrement<Eleve>(f->Eleves.front());
        if (e) {
            // Only the closing parenthesis is added here, after the birth date; an opening one has
            // to come from the translated texts.
            titre = QTexte("EcnAffOrientationEtape") + " " +
                    QDonnee(e->Prenom.Texte() + " " + e->Nom.Texte()) + " " +
                    QTexte(e->Sexe ? "EcnAffOrientationNeeLE" : "EcnAffOrientationNeLE") + " " +
                    QDonnee(DateEnTexteCourt(e->DateNaissance)) + ")";
        }
        // the previous year's establishment, only when the pupil came from another one
        const std::optional<Etablissement> avant =
            e ? LireEnregistrement<Etablissement>(e->AnneePrecedente.Etablissement) : std::nullopt;
        // Needs a readable previous establishment that differs from the current one. The label's
        // visibility then decides how much height Disposer leaves to the options.
        const bool autre = e && avant && e->AnneePrecedente.Etablissement != e->AnneeCourante.Etablissement;
        f->LabelEtab->setText(autre ? QDonnee(avant->Nom.Texte()) : QString());
        f->LabelEtab->setVisible(autre);
        f->PanelsInfosEleve->show();
    } else {
        titre = QTexte("EcnAffOrientationEtapeOrientation") + " " + QString::number(f->Eleves.size()) + " " +
                QTexte("EcnAffOrientationElevesSelectionnes");
        // The header describes one pupil, so it is hidden for several, and the lists move up into
        // its place.
        f->PanelsInfosEleve->hide();
    }
    f->PanelFenetreOrientation->setVisible(donnees);
    // Without a usable selection nothing is reloaded: the former entries stay in memory, but the
    // panel that would show them is hidden.
    if (donnees) {
        f->Recharger();
        f->Remplir();
        // the report only for who may change these pupils' guidance
        if (f->SaisieInterdite())
            f->PanelReport->hide();
    }
    f->BtnPhoto->setEnabled(AdministrationEcrans.AutoriseAffichagePhotoEleve());
    AfficherPhotoEleve(f->Eleves.empty() ? 0 : f->Eleves.front(), kEmplacementPhotoOrientation);
    f->PanelTitreOrientation->setStyleSheet(rouge ? "color: red;" : "color: black;");
    f->PanelTitreOrientation->setText("  " + titre);
    // Comes after the visibility changes above, since the layout depends on which panels are
    // hidden.
    RedimensionnerSaisieOrientation();
    f->Invalider();
}

void RedimensionnerSaisieOrientation() {
    if (saisieAffichee && FicheAffichageSaisieOrientation)
        FicheAffichageSaisieOrientation->Disposer();
}

bool SaisieOrientationAffichee() {
    return saisieAffichee && FicheAffichageSaisieOrientation;
}

// Reads the class again instead of using the form's Niveau, so a level changed since the last
// reload is seen. 0 means no screen, no class or no level.
uint32_t NiveauSaisieOrientation() {
    if (!SaisieOrientationAffichee())
        return 0;
    const std::optional<Classe> c = LireEnregistrement<Classe>(FicheAffichageSaisieOrientation->NumeroClasse);
    return c ? c->Niveau : 0;
}

// Returns the first pupil's orientation on the row last selected or edited, and 0 when there is no
// such row, no pupil or no entry.
uint32_t OrientationCouranteSaisieOrientation() {
    if (!SaisieOrientationAffichee())
        return 0;
    const TFicheAffichageSaisieOrientation* f = FicheAffichageSaisieOrientation;
    if (f->ListeCourante < 0 || f->VoeuCourant == 0 || f->Eleves.empty())
        return 0;
    // read again: the row may have changed since it was drawn
    const ImageOrientationEleve image = LireImageOrientationEleve(f->Eleves.front());
    // The pointer leads into the local image, so the orientation's number is returned and not the
    // entry.
    const EntreeOrientationLue* e =
        image.Entree(TFicheAffichageSaisieOrientation::GenreListe(f->ListeCourante), f->VoeuCourant);
    return e ? e->Entree.Orientation : 0;
}

// Registers the same functions for two places, the guidance view and the pupil file; no form
// exists until one of them is activated. The file's entry passes 1, which sets dansFicheEleve.
void InitialiserAffichageSaisieOrientation() {
    TVueCoquille v;
    v.Activer = ActiverSaisieOrientation;
    v.Desactiver = DesactiverSaisieOrientation;
    v.Actualiser = [](int32_t) { ActualiserSaisieOrientation(); };
    v.Redimensionner = RedimensionnerSaisieOrientation;
    InscrireVueOrientation(kVueOrientationSaisie, std::move(v));
    // the pupil file's page docks the screen for the file's pupil
    InscrireEcranFicheEleve(
        kFicheOrientation,
        VueEcran([](QWidget* hote) { ActiverSaisieOrientation(hote, 1); }, DesactiverSaisieOrientation,
                 [](int32_t) { ActualiserSaisieOrientation(); }, RedimensionnerSaisieOrientation));
    // Can stay registered for good, since the refresh returns at once while the screen is not
    // shown.
    InscrireSuiviEleveCourant(SuiviEleve::Orientation, [] { ActualiserSaisieOrientation(); });
}

// Deactivation already leaves the pointer null and the form to its deferred deletion; delete on a
// null pointer then does nothing.
void FinaliserAffichageSaisieOrientation() {
    DesactiverSaisieOrientation();
    delete FicheAffichageSaisieOrientation;
    FicheAffichageSaisieOrientation = nullptr;
}

} // namespace tvl
