/*
 * Shows one pupil's transcript as a grid of subjects, marks and appraisals, and lets the user
 * enter, delete and spell-check the appraisals. Actualiser picks the pupil and class, has the
 * shared context ContexteAffichageReleve computed, then has Construire rebuild the columns and
 * Disposer place the panels. The cell callbacks read that same context again at each paint, by
 * display rank, so it must be computed before the grid is built. An entry is written to the
 * appraisal records and the context is then computed again. The functions at the end attach the
 * screen to the transcripts' page and to the pupil's file.
 */
#include "marks/releves/EcnAffReleve.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/RegistreCoquille.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PanelEleves.h"
#include "marks/EcnDefinitionOrdreMatiere.h"
#include "marks/RefusDroits.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

TFicheAffichageReleve* FicheAffichageReleve = nullptr;
// Besides its rows and marks, this context carries a current row and a current mark, which drawing
// moves. Code that reads "the current row" must therefore position it first.
ContexteReleve ContexteAffichageReleve;

namespace {

// Given to the entry fields as their limit and applied again with substr before writing, where it
// counts the bytes of the std::string.
constexpr int kLongueurAppreciationEcnAffReleve = 255;
const vcl::TColor kGrisDateEcnAffReleve = vcl::TColor(225 | (225 << 8) | (225 << 16));
// The photo window's slot of the transcript.
constexpr int kEmplacementPhotoReleve = 1;
// The period chooser docked by this screen in the pupil file (the chooser is the program's only one).
bool periodeAncree = false;
// Kept so that SurRetirer can cut the link: the class list is not owned by this screen and could
// otherwise go on refreshing it after its removal.
QMetaObject::Connection suiviClassesEcnAffReleve;

QString TexteEcnAffReleve(const char* cle) { return win::ToQString(TraduireCle(cle)); }
// The clamp keeps the result within 1 to 6 because callers subtract 1 and index tables of six
// widths: a class of 9 becomes 6 and takes the last entry. Without a main window layout the class
// is 4.
int ClasseLargeurEcnAffReleve() { return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 6); }
int HauteurLigneTexteEcnAffReleve() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4;
    return c <= 3 ? 14 : 16;
}
// Read at each call and not kept with the context: the searches, creations and closing tests of
// this screen all use the period displayed at that moment.
uint32_t PeriodeReleveEcnAffReleve() { return AffichagePeriodes.PeriodeAffichee; }
ContexteReleve& X() { return ContexteAffichageReleve; }

// The rows of the display order and the grid's rows match one for one.
const LigneReleve* LigneDeRangEcnAffReleve(int rang) {
    // Affichage holds indexes into Lignes: with Affichage {2, 0, 1}, rank 0 shows Lignes[2]. A
    // rank outside the order gives null, which the loops below use as their stop. The pointer goes
    // into the vector itself, so it must not be kept across a new calculation.
    const ContexteReleve& x = X();
    if (rang < 0 || size_t(rang) >= x.Affichage.size()) return nullptr;
    const uint32_t i = x.Affichage[size_t(rang)];
    return i < x.Lignes.size() ? &x.Lignes[i] : nullptr;
}
// The first rank of the row's group of subjects.
int PremierRangDuGroupe(int rang) {
    // Walks up while the key stays the same: with keys 5, 5, 7, 7, 7, rank 4 gives 2. A rank
    // without a row comes back unchanged.
    const LigneReleve* l = LigneDeRangEcnAffReleve(rang);
    if (!l) return rang;
    while (rang > 0) {
        const LigneReleve* avant = LigneDeRangEcnAffReleve(rang - 1);
        if (!avant || avant->CleGroupe != l->CleGroupe) break;
        --rang;
    }
    return rang;
}
// Decides who owns an appraisal: each row, or the group through its first row. Drawing, row
// heights, key moves, entry and spell-checking all ask this question and must keep the same
// answer, or the text shown and the text edited would belong to different services.
bool DetailParSousService() { return X().Maquette.AfficherAppreciationParSousService != 0; }

// The ranks around `rang` that `meme` accepts, without a gap.
template <class F>
std::pair<int, int> Etendue(int rang, F meme) {
    // The starting rank itself is not tested. Going up stops at rank 0, going down at the first
    // rank without a row, so `meme` is not called past either end.
    int debut = rang, fin = rang;
    while (debut > 0 && meme(debut - 1)) --debut;
    while (LigneDeRangEcnAffReleve(fin + 1) && meme(fin + 1)) ++fin;
    return {debut, fin};
}
// The rows of the service's group (the service and its sub-services), drawn as one cell.
std::pair<int, int> EtendueGroupe(int rang) {
    // With keys 5, 5, 7, 7, 7, rank 3 gives {2, 4}. A rank without a row gives a range of that one
    // rank, so callers can loop over the result without a test.
    const LigneReleve* l = LigneDeRangEcnAffReleve(rang);
    if (!l) return {rang, rang};
    const uint32_t cle = l->CleGroupe;
    return Etendue(rang, [cle](int r) {
        const LigneReleve* a = LigneDeRangEcnAffReleve(r);
        return a && a->CleGroupe == cle;
    });
}
// Whether the row belongs to one of the report card's groupings, and the rows of that grouping.
// A sub-service's line takes its grouping from its group's head.
bool DansRegroupement(const LigneReleve* l) {
    // A row with no positive sub-order is never in a grouping, whatever its head says.
    if (!l || l->SousOrdre <= 0) return false;
    // The group's head is the row whose PositionLigne equals the key. Once found, its value
    // decides alone, even against the row's own Regroupement. The search is linear and runs again
    // for each row tested.
    for (const LigneReleve& tete : X().Lignes)
        if (tete.PositionLigne == l->CleGroupe) return tete.Regroupement > 0;
    // Reached only when no row of the transcript is the head of this group; the row's own value
    // then serves.
    return l->Regroupement > 0;
}
std::pair<int, int> EtendueRegroupement(int rang) {
    const LigneReleve* l = LigneDeRangEcnAffReleve(rang);
    // A row outside any grouping spans itself alone, so the same order number on ungrouped rows
    // does not join them.
    if (!DansRegroupement(l)) return {rang, rang};
    const int32_t ordre = l->OrdreRegroupement;
    return Etendue(rang, [ordre](int r) {
        const LigneReleve* a = LigneDeRangEcnAffReleve(r);
        return DansRegroupement(a) && a->OrdreRegroupement == ordre;
    });
}

// A cell spread over the rows debut to fin, from the cell r of row `rang` (fixed rows: none).
vcl::TRect RectangleFusionne(const TVyxCustomList* liste, int rang, int debut, int fin, const vcl::TRect& r) {
    // The lines between rows are part of the spread cell. With rows 20 high, a line of 1 and a
    // cell from 100 to 120 in the middle row of three, the result runs from 100 - 21 = 79 to 120 +
    // 21 = 141.
    const int pas = liste->ListLineWidth();
    vcl::TRect m = r;
    for (int k = rang - 1; k >= debut; --k) m.Top -= liste->LireHauteurLigne(k) + pas;
    for (int k = rang + 1; k <= fin; ++k) m.Bottom += liste->LireHauteurLigne(k) + pas;
    return m;
}
// What the row paints of a spread cell: its own cell, and the line under it when the cell goes on.
vcl::TRect PartDeLaLigne(const TVyxCustomList* liste, int rang, int fin, const vcl::TRect& r) {
    vcl::TRect z = r;
    // Inside a spread cell the row also covers the grid line below it, which would otherwise cut
    // the cell in two. The last row leaves that line alone, so the cell keeps its lower border.
    if (rang < fin) z.Bottom += liste->ListLineWidth();
    return z;
}
// Every row draws the whole spread cell, clipped to its own part, so that any repaint agrees.
class Decoupe {
public:
    // Saves the painter for the lifetime of the object, so the clip ends with the enclosing block.
    // Declare it before drawing and let it go out of scope before setting another part's clip.
    Decoupe(vcl::TCanvas& c, const vcl::TRect& r) : p_(c.Painter()) {
        if (!p_) return;
        p_->save();
        // Intersecting narrows the clip already set on the painter instead of replacing it, so a
        // partial repaint stays partial.
        p_->setClipRect(r.ToQRect(), Qt::IntersectClip);
    }
    ~Decoupe() {
        if (p_) p_->restore();
    }
    // A copy would call restore a second time for a single save and unbalance the painter's state
    // stack.
    Decoupe(const Decoupe&) = delete;
    Decoupe& operator=(const Decoupe&) = delete;

private:
    // Borrowed from the canvas, not owned. When it is null, both the clip and the restore are
    // skipped.
    QPainter* p_;
};

// The colour of a period code of the transcript (1 to 3 the trimesters, 4 and 5 the semesters).
bool EstCodePeriode(uint32_t p) { return p >= 1 && p <= 5; }
vcl::TColor CouleurPeriode(uint32_t p) {
    // The semesters reuse the first colours: 1, 2, 3 give entries 0, 1, 2 and 4, 5 give 0, 1. Code
    // 0 falls on entry 0, and the index is capped at 2, the last entry used.
    const size_t i = p >= 4 ? p - 4 : p >= 1 ? p - 1 : 0;
    return vcl::TColor(AffichagePeriodes.Couleurs[std::min<size_t>(i, 2)]);
}

// The teachers written under the subject: the group's own, then each other teacher of its service.
std::vector<std::string> ProfesseursAffiches(int rang) {
    std::vector<std::string> noms;
    // The group functions below read the context's current row, so it is moved first, and it stays
    // moved on return. Callers pass the first rank of a group. Construire also counts these names
    // to size the rows, so height and drawing rest on the same list.
    if (!AllerLigneReleve(X(), rang) || !AfficherEnseignantResponsableGroupe(X())) return noms;
    const std::string tete = NomProfesseurGroupe(X());
    if (!tete.empty()) noms.push_back(tete);
    std::vector<uint32_t> autres;
    ProfesseursGroupe(X(), autres);
    for (uint32_t p : autres) {
        const std::string nom = FormaterNomProfesseur(p, true, 0);
        // Names are compared as formatted text, which drops the head teacher when he comes back
        // among the others. Two teachers whose formatted names are identical also give one line.
        if (!nom.empty() && std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(nom);
    }
    return noms;
}

// The class comes from the computed context, so the answer has a meaning only once a transcript
// has been calculated.
bool AppreciationsFermees() { return TesterClotureAppreciationsPeriodeClasse(PeriodeReleveEcnAffReleve(), X().Classe); }
void RefuserFermees() {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("EcnAffReleveSaisieImpossiblePeriodeCloturee"), "", gmSimple, mbOK);
}

// The foot's appraisal is written and deleted under the right to enter general appraisals, never in
// a closed period, whatever reached the routine.
bool RefuserAppreciationPied() {
    // Answers true when the action must stop. The right is tested first: without it, the closed
    // period is neither tested nor announced.
    if (RefuserSansDroit(AdministrationEcrans.AutoriseSaisieAppreciationsGenerales(), "EcnAffReleveAppreciationGeneraleNonAutorisee"))
        return true;
    if (!AppreciationsFermees()) return false;
    RefuserFermees();
    return true;
}

// The appraisal written back: replaced, deleted when empty, created when missing and not empty.
bool EcrireAppreciationEcnAffReleve(uint32_t service, uint32_t eleve, uint32_t classe, const std::string& texte) {
    // A successful search makes the appraisal current, and the deletion and the change act on that
    // current record without taking a key. Nothing that moves the appraisals may come between.
    // Service 0 is used by the callers for the appraisal at the foot.
    if (AppreciationTrouver(service, eleve, kGenreReleve, classe, PeriodeReleveEcnAffReleve())) {
        if (texte.empty()) SupprimerAppreciation();
        else ModifierIntituleAppreciation(texte);
        FichierBaseDonnees.MarquerBaseModifiee();
        return true;
    }
    // Nothing stored and nothing typed counts as a success, and the database is not marked as
    // modified.
    if (texte.empty()) return true;
    // The only path that answers false; EditerAppreciation then drops the navigation key so that
    // the entry does not move on.
    if (!CreerAppreciation(eleve, classe, service, kGenreReleve, PeriodeReleveEcnAffReleve(), texte)) return false;
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

// The template of the class (the standard one without), read without moving the table.
MaquetteReleve MaquetteDeClasseEcnAffReleve(uint32_t classe) {
    // Without the tables, or when the record cannot be read, the caller gets a default-built
    // template and needs no test of its own.
    if (!UniteClasses().Table() || !UniteMaquettesReleve().Table()) return {};
    const auto c = LireEnregistrement<Classe>(classe);
    uint32_t maquette = c ? c->MaquetteReleve : 0;
    if (!maquette) maquette = MaquetteReleveStandard();
    return LireEnregistrement<MaquetteReleve>(maquette).value_or(MaquetteReleve{});
}

// The pupils the screen is for: the file's pupil, else the main window's current pupils.
std::vector<uint32_t> ElevesChoisis() { return ElevesCourants(); }

uint32_t ClasseDuReleve(uint32_t eleve) {
    // A single selected class is taken without checking that the pupil belongs to it. Otherwise
    // the first selected class he attended within the period wins: with 7, 9, 4 selected and a
    // pupil of 4 and 9, the answer is 9. If none matches, his own first class is used, and failing
    // that the first selected one.
    const TSelectionRessource& classes = SelectionRessources[kVueRessourceClasses];
    if (classes.Nombre() == 1) return classes.Premier();
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    const std::vector<uint32_t> siennes = ClassesDeLEleveEntreDates(eleve, sel.DateDebut, sel.DateFin);
    for (uint32_t c : classes.OrdreSelection())
        if (std::find(siennes.begin(), siennes.end(), c) != siennes.end()) return c;
    return siennes.empty() ? classes.Premier() : siennes.front();
}

} // namespace

// Creates the widgets once. The grid receives only its options and navigation callbacks here; its
// columns depend on the transcript and are made again by Construire at each refresh.
TFicheAffichageReleve::TFicheAffichageReleve() {
    setObjectName("FicheAffichageReleve");
    PanelReleveDeNotes = vcl::Child<QWidget>(this, "PanelReleveDeNotes");
    PanelTitre = vcl::Child<QLabel>(PanelReleveDeNotes, "PanelTitre");
    BtnParam = vcl::Child<QToolButton>(PanelReleveDeNotes, "BtnParam");
    BtnParam->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    BtnParam->setToolTip(TexteEcnAffReleve("EcnAffReleveParamAffichageMatieres"));
    BtnParam->setCheckable(true);
    BtnParam->resize(22, 20);
    QObject::connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });
    BtnPhoto = vcl::Child<QToolButton>(PanelReleveDeNotes, "BtnPhoto");
    BtnPhoto->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    BtnPhoto->setToolTip(TexteEcnAffReleve("EcnAffResultatClasseGraphiqueEleveBtnPhoto"));
    BtnPhoto->setCheckable(true);
    BtnPhoto->resize(22, 20);
    QObject::connect(BtnPhoto, &QToolButton::clicked, this, [this] { BtnPhotoClick(); });
    PanelPeriode = vcl::Child<QWidget>(PanelReleveDeNotes, "PanelPeriode");
    // Shown only when this screen docks the period chooser; Disposer reserves room beside the
    // title for as long as it is not hidden.
    PanelPeriode->hide();
    PanelGrille = vcl::Child<QWidget>(PanelReleveDeNotes, "PanelGrille");
    // The average titles are separate labels laid over the grid's panel, not a header row. They
    // start hidden, and Construire places those whose column is displayed.
    for (auto [titre, nom, texte] : {std::tuple{&TitreM0, "TitreM0", "Moy."}, std::tuple{&TitreM1, "TitreM1", ""},
                                     std::tuple{&TitreM2, "TitreM2", ""}, std::tuple{&TitreM3, "TitreM3", ""},
                                     std::tuple{&TitreMinf, "TitreMinf", "M. Inf  "}, std::tuple{&TitreMSup, "TitreMSup", "M. Sup"}}) {
        *titre = new QLabel(QString::fromLatin1(texte), PanelGrille);
        (*titre)->setObjectName(nom);
        (*titre)->setAlignment(Qt::AlignCenter);
        (*titre)->setAutoFillBackground(true);
        (*titre)->hide();
    }
    ListeReleve = vcl::Child<TVyxStringList>(PanelGrille, "ListeReleve").Color(vcl::clWhite);
    ListeReleve->SetRowCount(1);
    // With no fixed row, a grid row number is a display rank as it stands, and the callbacks use
    // it without conversion.
    ListeReleve->SetFixedRows(0);
    ListeReleve->SetVyxOptions(AvecModification);
    ListeReleve->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    ListeReleve->SetScrollBars(TScrollStyle::ssBoth);
    // c.Y is the display rank, so walking the grid keeps the context's current row in step with
    // it.
    ListeReleve->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) {
        AllerLigneReleve(X(), c.Y);
        return false;
    };
    ListeReleve->SurAvancer = [](vcl::TObject*, TListCoord c) {
        AllerLigneReleve(X(), c.Y);
        return false;
    };
    // Both pointer callbacks do nothing, so the context's current row is not put back after a
    // paint. Code that needs it has to position it again.
    ListeReleve->SurSauverPointeurs = [](vcl::TObject*) {};
    ListeReleve->SurRestaurerPointeurs = [](vcl::TObject*) {};
    // down and next go to the next row, past the rest of a group that shares its appraisal; up to
    // the row above, to the start of such a group; sideways nothing
    ListeReleve->SurContinuerEdition = [](TVyxCustomList*, TListCoord c, TypeToucheDeValidation touche, TListCoord& decalage) {
        // The offset is relative to the row edited, and stays zero for the keys not handled below.
        decalage = {0, 0};
        const int rang = c.Y;
        if (touche == tvRetour || touche == tvTabulationAvant || touche == tvFlecheBas) {
            int suivant = rang + 1;
            if (!DetailParSousService()) {
                const LigneReleve* l = LigneDeRangEcnAffReleve(rang);
                while (l && LigneDeRangEcnAffReleve(suivant) && LigneDeRangEcnAffReleve(suivant)->CleGroupe == l->CleGroupe) ++suivant;
            }
            // With keys 5, 5, 7 and a shared appraisal, going down from rank 0 passes rank 1 and
            // gives an offset of 2. With one appraisal per row it is 1.
            decalage = {0, suivant - rang};
        } else if (touche == tvFlecheHaut && rang > 0) {
            // With keys 5, 5, 7 and a shared appraisal, going up from rank 2 reaches rank 1, whose
            // group starts at 0: the offset is -2.
            decalage = {0, (DetailParSousService() ? rang - 1 : PremierRangDuGroupe(rang - 1)) - rang};
        }
    };

    PanelComplements = vcl::Child<QWidget>(PanelReleveDeNotes, "PanelComplements");
    LabelAbsences = vcl::Child<QLabel>(PanelComplements, "LabelAbsences");
    LabelRetards = vcl::Child<QLabel>(PanelComplements, "LabelRetards");
    LabelRedoublant = vcl::Child<QLabel>(PanelComplements, "LabelRedoublant").Caption(TraduireCle("EcnAffReleveRedoublant"));
    LabelRedoublant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CadreAppreciation = vcl::Child<QWidget>(PanelReleveDeNotes, "CadreAppreciation");
    // A plain widget takes no focus by default, and the Delete key handled in eventFilter reaches
    // the frame only when it has the focus.
    CadreAppreciation->setFocusPolicy(Qt::ClickFocus);
    // Without tracking, Qt sends mouse moves only while a button is held, and the cursor would not
    // change on simple hovering.
    CadreAppreciation->setMouseTracking(true);
    CadreAppreciation->installEventFilter(this);
    TitreCadreAppreciation = vcl::Child<QLabel>(CadreAppreciation, "TitreCadreAppreciation")
            .Caption(TraduireCle("EcnAffReleveAppreciation"));
    QFont gras = TitreCadreAppreciation->font();
    gras.setBold(true);
    gras.setPixelSize(14);
    TitreCadreAppreciation->setFont(gras);
    TexteCadreAppreciation = vcl::Child<QLabel>(CadreAppreciation, "TexteCadreAppreciation");
    TexteCadreAppreciation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TexteCadreAppreciation->setWordWrap(true);
    QFont pied = TexteCadreAppreciation->font();
    pied.setPixelSize(15);
    TexteCadreAppreciation->setFont(pied);
    TexteCadreAppreciation->setAutoFillBackground(true);
    // The label covers most of the frame. Letting the mouse through sends the double-click to the
    // frame, which is the object the event filter watches.
    TexteCadreAppreciation->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelSansNote = vcl::Child<QLabel>(PanelGrille, "LabelSansNote");
    LabelSansNote->setAlignment(Qt::AlignCenter);
    LabelSansNote->hide();
    // Working editor of the spell-check: LancerLeCorrecteur loads each text into it, shows it over
    // the cell when needed and hides it again.
    AddictRichEditCorrecteur = vcl::Child<QTextEdit>(PanelReleveDeNotes, "AddictRichEditCorrecteur");
    AddictRichEditCorrecteur->hide();
    TitreCadreAppreciation->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TFicheAffichageReleve::~TFicheAffichageReleve() {
    // The global is cleared only if it still points to this object, so destroying an older
    // instance does not lose a newer one.
    if (FicheAffichageReleve == this) FicheAffichageReleve = nullptr;
}

bool TFicheAffichageReleve::eventFilter(QObject* o, QEvent* e) {
    if (o == CadreAppreciation) {
        // Worked out again at each event, because the rights and the number of pupils can change
        // while the frame stays on screen. A closed period is not looked at here: the routines
        // called test it and tell the user.
        const bool permis = AdministrationEcrans.AutoriseSaisieAppreciationsGenerales() && NombreEleves == 1;
        if (e->type() == QEvent::MouseMove) CadreAppreciation->setCursor(permis ? Qt::ArrowCursor : Qt::ForbiddenCursor);
        if (e->type() == QEvent::MouseButtonDblClick && permis) {
            EditerAppreciationPied();
            // Answering true consumes the event. Events that are not permitted go on to the base
            // class like any other.
            return true;
        }
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && permis) {
            CadreAppreciationSurSuppression();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// The grid's columns for the transcript computed: services, sub-services, averages, extremes,
// tests, appraisals.
void TFicheAffichageReleve::Construire() {
    const ContexteReleve& x = X();
    auto* l = ListeReleve;
    // The number and kind of columns depend on the transcript, so they are dropped and made again
    // at each call.
    l->SupprimerColonnes();
    const int classe = ClasseLargeurEcnAffReleve() - 1;
    // These tables are indexed by the width class less one. The 0 in the appraisal widths is also
    // what hides that column for the narrowest class.
    static const int services[] = {100, 100, 90, 150, 150, 150}, sousServices[] = {100, 100, 70, 100, 100, 100},
                     notes[] = {45, 45, 45, 50, 50, 50}, appreciations[] = {0, 100, 100, 150, 180, 250};
    const int hLigne = HauteurLigneTexteEcnAffReleve();
    auto texteCellule = [](TVyxCustomList* liste, vcl::TRect& r, int ligne, const std::string& t, bool gras, int taille,
                           vcl::TColor fond, int hl) {
        vcl::TCanvas& c = liste->Canvas();
        vcl::TRect place = r;
        place.Top = r.Top + ligne * hl;
        place.Bottom = std::min(r.Bottom, place.Top + hl + (gras ? 2 : 0));
        c.Brush.Color = fond;
        c.FillRect(place);
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(gras ? vcl::fsBold : 0);
        // In the VCL a negative font height gives the size of the characters themselves, without
        // the internal leading.
        c.Font.SetHeight(-taille);
        DessinerTexteCellule(c, place, 2, 0, t, vcl::DT_CENTER | vcl::DT_VCENTER);
    };
    const bool avecRegroupements = x.Maquette.AppliquerOrdreMatiereBulletin != 0;
    // The drawing callbacks run at later paints, after this method has returned. Local values are
    // therefore captured by copy, while the rows are read again through X().
    l->AjouterColonne(
        "ColServices", services[classe], nullptr, nullptr,
        [hLigne, avecRegroupements](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = liste->Canvas();
            const LigneReleve* ligne = LigneDeRangEcnAffReleve(row);
            const auto [debut, fin] = EtendueGroupe(row);
            vcl::TRect cellule = RectangleFusionne(liste, row, debut, fin, r);
            // the report card's grouping: its name upright in a strip over all its rows
            if (avecRegroupements && DansRegroupement(ligne)) {
                const auto [gDebut, gFin] = EtendueRegroupement(row);
                vcl::TRect bande = RectangleFusionne(liste, row, gDebut, gFin, r);
                // The strip takes an eighth of the column and at least one pixel: a column of 150
                // gives 18, then one pixel of black line, and the subject's cell starts after it.
                bande.Right = r.Left + std::max(1, r.Width() / 8);
                // This clip follows the extent of the grouping, which can be longer than the
                // group's. It ends with the block, so the subject's cell below starts again from
                // the grid's own clip.
                const Decoupe d(c, PartDeLaLigne(liste, row, gFin, vcl::TRect{r.Left, r.Top, bande.Right + 1, r.Bottom}));
                c.Brush.Color = vcl::clWhite;
                c.FillRect(bande);
                c.Brush.Color = vcl::clBlack;
                c.FillRect(vcl::TRect{bande.Right, bande.Top, bande.Right + 1, bande.Bottom});
                // The label function reads the context's current row. Going to the first row of
                // the grouping makes each row draw the same name at the same place, so the parts
                // meet.
                AllerLigneReleve(X(), gDebut);
                std::string nom = LibelleRegroupementLigneReleve(X());
                c.Font.SetColor(vcl::clBlack);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetHeight(-11);
                // The name has to fit the height of the strip less a small margin. It loses
                // characters from the end until it does, and may end up empty in a very short
                // strip.
                const int place = bande.Height() - 2 * c.TextWidth("i");
                while (!nom.empty() && c.TextWidth(nom) > place) nom.pop_back();
                const int largeur = c.TextWidth(nom), hauteur = c.TextHeight("X");
                c.TransparentText = true;
                // The orientation is in tenths of a degree, so 900 writes from bottom to top.
                c.Font.SetOrientation(900);
                // The text starts at its lower end and runs up: with a strip of 100 and a name 40
                // long, it starts 70 below the top and ends at 30, which centres it.
                c.TextOut(bande.Left + std::max(0, (bande.Width() - hauteur) / 2), bande.Top + (bande.Height() + largeur) / 2, nom);
                // The font belongs to the canvas and serves the subject's name next; left turned,
                // that text would be drawn upright too.
                c.Font.SetOrientation(0);
                c.TransparentText = false;
                cellule.Left = bande.Right + 1;
            }
            const Decoupe d(c, PartDeLaLigne(liste, row, fin, vcl::TRect{cellule.Left, r.Top, r.Right, r.Bottom}));
            c.Brush.Color = vcl::clWhite;
            c.FillRect(cellule);
            if (!ligne) return;
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetHeight(-15);
            vcl::TRect place = cellule;
            place.Bottom = cellule.Top + hLigne + 2;
            // The name is taken from the group's first row, not from the row being painted, so
            // that each row's part shows the same cell.
            DessinerTexteCellule(c, place, 3, 0, LibelleMatiereLigneReleve(X(), debut, false), vcl::DT_LEFT | vcl::DT_VCENTER);
            c.Font.SetStyle(0);
            c.Font.SetHeight(-12);
            for (const std::string& prof : ProfesseursAffiches(debut)) {
                place.Top = place.Bottom;
                place.Bottom = place.Top + hLigne;
                DessinerTexteCellule(c, place, 3, 0, prof, vcl::DT_LEFT | vcl::DT_VCENTER);
            }
        },
        nullptr, "");
    // The column exists only when the transcript has sub-services; the later call that makes it
    // read-only repeats this condition.
    if (x.AvecSousServices)
        l->AjouterColonne("ColSousServices", sousServices[classe], nullptr, nullptr,
                          [hLigne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                              vcl::TCanvas& c = liste->Canvas();
                              c.Brush.Color = vcl::clWhite;
                              c.FillRect(r);
                              const LigneReleve* ligne = LigneDeRangEcnAffReleve(row);
                              // The first row of a group is already named in the subject column,
                              // so its cell stays blank here.
                              if (!ligne || PremierRangDuGroupe(row) == row) return;
                              // the subject's name on a line without sub-subject; none when they share it
                              const std::string matiere = LibelleMatiereLigneReleve(X(), row, false);
                              std::string nom = ligne->SousService ? LibelleSousMatiereLigne(X(), row) : matiere;
                              if (ligne->SousService && nom == matiere) nom.clear();
                              c.Font.SetColor(vcl::clBlack);
                              c.Font.SetStyle(0);
                              c.Font.SetHeight(-12);
                              vcl::TRect place = r;
                              place.Bottom = r.Top + hLigne + 2;
                              DessinerTexteCellule(c, place, 3, 0, nom, vcl::DT_LEFT | vcl::DT_VCENTER);
                              place.Top = place.Bottom;
                              place.Bottom = place.Top + hLigne;
                              // the row's teacher only when he is not the group's
                              const LigneReleve* tete = LigneDeRangEcnAffReleve(PremierRangDuGroupe(row));
                              if (tete && tete->Professeur != ligne->Professeur)
                                  DessinerTexteCellule(c, place, 3, 0, NomProfesseurLigne(X(), row), vcl::DT_LEFT | vcl::DT_VCENTER);
                          },
                          nullptr, "");
    const int nbMoyennes = x.NbColonnesMoyennes, nbExtremes = x.AvecMoyennesExtremes ? 2 : 0;
    // One numbering covers all mark cells: averages, then extremes, then tests. With 4 averages, 2
    // extremes and 5 tests there are 11 cells, and n = 7 is the column named "1". The same n is
    // given to AllerALaNote, so the order here must match the order in which the context finds its
    // marks.
    const int nbCellules = nbMoyennes + nbExtremes + std::max(0, x.NbNotesMax);
    // A copy, because the cell callbacks below capture it and outlive this call.
    const MaquetteReleve m = x.Maquette;
    // the year as the average of the periods: its columns and cells take the periods' colours
    const bool parPeriodes = nbMoyennes > 1;
    for (int n = 1; n <= nbCellules; ++n) {
        std::string nom;
        if (n <= nbMoyennes) nom = n == 1 ? "ColMoyenne" : "ColMoyenne" + std::to_string(n - 1);
        else if (n <= nbMoyennes + nbExtremes) nom = n == nbMoyennes + 1 ? "ColMoyenneInf" : "ColMoyenneSup";
        else nom = std::to_string(n - nbMoyennes - nbExtremes);
        l->AjouterColonne(nom, notes[classe], nullptr, nullptr,
                          [n, m, hLigne, texteCellule, parPeriodes](TVyxCustomList* liste, int, int row, vcl::TRect& r,
                                                                    TListVyxDrawState) {
                              vcl::TCanvas& c = liste->Canvas();
                              c.Brush.Color = vcl::clWhite;
                              c.FillRect(r);
                              // The row is positioned before the mark, since the mark is looked up
                              // in the current row. If either is missing, the cell stays white.
                              if (!AllerLigneReleve(X(), row) || !AllerALaNote(X(), n)) return;
                              const ContexteReleve& xc = X();
                              // NoteCourante is the index left by AllerALaNote, so it may be used
                              // only after that call has succeeded.
                              const NoteReleve& nr = xc.Notes[size_t(xc.NoteCourante)];
                              // when the year is the average of the periods, a period's cells (its
                              // average, the tests of its detail) are on its colour
                              const bool dePeriode = parPeriodes && EstCodePeriode(nr.Periode);
                              const vcl::TColor fond = dePeriode ? CouleurPeriode(nr.Periode) : vcl::clWhite;
                              if (dePeriode) {
                                  c.Brush.Color = fond;
                                  c.FillRect(r);
                              }
                              const double date = DateNoteCourante(X());
                              int ligne = 0;
                              if (m.AfficherDate) {
                                  std::string t;
                                  if (date > 0) {
                                      // The date is a day count from 30 December 1899, the VCL's
                                      // day zero, and its time part is dropped by the cast: 45000
                                      // gives 15/03/23.
                                      const QDate d = QDate(1899, 12, 30).addDays(int64_t(date));
                                      t = d.toString("dd/MM/yy").toStdString();
                                  }
                                  // The line is counted even when the mark has no date, so that
                                  // the marks of a row stay at the same height from one column to
                                  // the next.
                                  texteCellule(liste, r, ligne++, t, false, 11, dePeriode ? fond : date > 0 ? kGrisDateEcnAffReleve : vcl::clWhite,
                                               hLigne);
                              }
                              const std::string cb = TexteCoefficientBareme(X(), n, m.AfficherCoefficients != 0);
                              // The same condition is used in parLigne to size the rows. If only
                              // one of them changes, the mark is drawn on a line the row has no
                              // room for.
                              if (m.AfficherCoefficients || xc.AvecBaremeDifferent)
                                  texteCellule(liste, r, ligne++, cb, false, 11, fond, hLigne);
                              vcl::TRect note = r;
                              if (m.CentrerLaMoyenne) note.Top -= 1;
                              texteCellule(liste, note, ligne, TexteNote(X(), n), true, 15, fond, hLigne);
                          },
                          nullptr, "");
        // The marks are only shown on this screen; the appraisals are the only cells that can be
        // edited.
        l->DefinirColonneNommeeEditable(nom, false);
    }
    l->AjouterColonne(
        "ColAppreciation", appreciations[classe], nullptr, nullptr,
        [hLigne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = liste->Canvas();
            // undetailed, a group shares its parent's appraisal in one cell over its rows
            const bool detail = DetailParSousService();
            // The first rank of this range is also the row whose text is drawn, and
            // EditerAppreciation goes to the same row by PremierRangDuGroupe.
            const auto [debut, fin] = detail ? std::pair<int, int>{row, row} : EtendueGroupe(row);
            const vcl::TRect cellule = RectangleFusionne(liste, row, debut, fin, r);
            const Decoupe d(c, PartDeLaLigne(liste, row, fin, r));
            c.Brush.Color = vcl::clWhite;
            c.FillRect(cellule);
            const LigneReleve* l = LigneDeRangEcnAffReleve(debut);
            if (!l) return;
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(0);
            c.Font.SetHeight(-12);
            for (int i = 0; i < int(l->Appreciation.size()); ++i) {
                vcl::TRect place = cellule;
                place.Top = cellule.Top + 2 + i * hLigne;
                place.Bottom = place.Top + hLigne;
                // cut to the lines the cell holds
                if (place.Bottom > cellule.Bottom) break;
                DessinerTexteCellule(c, place, 4, 0, LigneAppreciation(X(), i, debut), vcl::DT_LEFT | vcl::DT_TOP);
            }
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // EditerAppreciation takes the key as a byte, so it goes through a local and is copied
            // back, which gives the grid the key that ended the entry.
            uint8_t t = touche;
            EditerAppreciation(col, row, t, continuer);
            touche = TypeToucheDeValidation(t);
        },
        "");
    l->DefinirColonneNommeeEditable("ColServices", false);
    if (x.AvecSousServices) l->DefinirColonneNommeeEditable("ColSousServices", false);
    // width class 1: no room for the appraisals
    l->AfficherColonneNommee("ColAppreciation", m.AfficherAppreciations != 0 && appreciations[classe] > 0);
    const int lignes = int(x.Affichage.size());
    l->SetFixedRows(0);
    // One grid row for each entry of the display order; the callbacks rely on this to use the row
    // number as a rank.
    l->DefinirNombreLignes(lignes, 2, 0);
    const int parLigne = (m.AfficherDate ? 1 : 0) + (m.AfficherCoefficients || x.AvecBaremeDifferent ? 1 : 0) + 1;
    // Goes from group to group. A group's range always contains its starting rank, so fin + 1
    // moves forward each time.
    for (int r = 0; r < lignes;) {
        const auto [debut, fin] = EtendueGroupe(r);
        // a group's shared appraisal is cut to its rows; a row of its own grows for up to three lines
        for (int k = debut; k <= fin; ++k) {
            const LigneReleve* ligne = LigneDeRangEcnAffReleve(k);
            const int texte = ligne && (debut == fin || DetailParSousService()) ? int(ligne->Appreciation.size()) : 0;
            // With a date, a coefficient and the mark at a line height of 16, the row is 3 x 16 +
            // 6 = 54 high. An appraisal of five lines counts as three.
            l->EcrireHauteurLigne(k, std::max(parLigne, std::min(texte, 3)) * hLigne + 6);
        }
        // the subject cell holds its name and every teacher's line: the last row takes what is missing
        const int besoin = 2 + hLigne + 2 + int(ProfesseursAffiches(debut).size()) * hLigne + 4;
        int total = 0;
        // The lines between the rows count as room, since the spread cell covers them, but the one
        // under the last row does not.
        for (int k = debut; k <= fin; ++k) total += l->LireHauteurLigne(k) + (k < fin ? l->ListLineWidth() : 0);
        // With a line height of 16 and two teachers the need is 2 + 16 + 2 + 32 + 4 = 56. Two rows
        // of 22 and the line between them give 45, so the last row grows by 11 to 33.
        if (total < besoin) l->EcrireHauteurLigne(fin, l->LireHauteurLigne(fin) + besoin - total);
        r = fin + 1;
    }

    // the average headers over their columns
    const int hTitre = x.CoefficientsDifferents ? 34 : 17;
    // The previous transcript may have had more average columns, so all titles are hidden before
    // those needed are placed.
    for (QLabel* t : {TitreM0, TitreM1, TitreM2, TitreM3, TitreMinf, TitreMSup}) t->hide();
    auto placer = [&](QLabel* t, const std::string& colonne, const QString& texte, vcl::TColor fond = vcl::clWhite) {
        // A column that does not exist or is not displayed leaves its title hidden, so the calls
        // below need no conditions of their own.
        if (!l->EstColonneNommeeAffichee(colonne)) return;
        t->setText(texte);
        QPalette p = t->palette();
        p.setColor(QPalette::Window, vcl::ToQColor(fond));
        p.setColor(QPalette::WindowText, Qt::black);
        t->setPalette(p);
        // The column's abscissa is used directly as a position in the panel, which holds because
        // the grid itself is placed at x = 0.
        t->setGeometry(l->LireAbscisseColonneNommee(colonne), 0, l->LireLargeurColonneNommee(colonne), hTitre);
        t->show();
    };
    placer(TitreM0, "ColMoyenne", "Moy.");
    QLabel* periodes[] = {TitreM1, TitreM2, TitreM3};
    // Column 0 is the general average and already has its title. There are three period labels,
    // hence the limit.
    for (int i = 1; i < nbMoyennes && i <= 3; ++i) {
        QString texte = QString(QChar(x.LettrePeriode)) + QString::number(i);
        if (x.CoefficientsDifferents) {
            const int16_t coef = x.Coefficients[size_t(i - 1)];
            // The coefficient is a fixed-point number with 256 for one unit: 384 gives 1 and a
            // remainder of 128, then 128 x 100 / 256 = 50, written "1,50".
            texte += "\n" + QString::number(coef / 256) + "," + QString("%1").arg(int(coef % 256 * 100 / 256), 2, 10, QChar('0'));
        }
        placer(periodes[i - 1], "ColMoyenne" + std::to_string(i), texte, CouleurPeriode(uint32_t(i)));
    }
    placer(TitreMinf, "ColMoyenneInf", "M. Inf  ");
    placer(TitreMSup, "ColMoyenneSup", "M. Sup");
    // Puts the grid under its titles. Disposer takes the grid's height from this position, so it
    // has to run after Construire.
    l->move(0, hTitre + 8);
}

void TFicheAffichageReleve::Actualiser() {
    // The steps depend on each other: choose the pupil, leave with a message if no single
    // transcript can be shown, compute the context, fill the labels, build the grid, place
    // everything. The early exits do not compute, so the context then still holds the previous
    // transcript.
    const std::vector<uint32_t> eleves = ElevesChoisis();
    NombreEleves = int(eleves.size());
    Eleve = eleves.empty() ? 0 : eleves.front();
    BtnParam->hide();
    BtnPhoto->setVisible(AdministrationEcrans.AutoriseAffichagePhotoEleve());
    BtnPhoto->setEnabled(NombreEleves == 1);
    const bool groupes = VueRessourceCourante == kVueRessourceGroupes;
    BtnPhoto->setChecked(EmplacementsPhoto[kEmplacementPhotoReleve].Affichee);
    // Done before the early exits, so the photo window follows the selection even when no
    // transcript is shown. With several pupils it receives the first one.
    AfficherPhotoEleve(Eleve, kEmplacementPhotoReleve);
    // Replaces the transcript by a message in the title, in red when no pupil is chosen and in
    // black when there are several. The normal path sets the title back to black further down.
    auto rien = [this](const QString& titre) {
        PanelGrille->hide();
        PanelComplements->hide();
        CadreAppreciation->hide();
        PanelTitre->setText(titre);
        QPalette p = PanelTitre->palette();
        p.setColor(QPalette::WindowText, NombreEleves ? Qt::black : Qt::red);
        PanelTitre->setPalette(p);
    };
    // Inside the pupil's file the pupil does not depend on the lists of classes and groups, so
    // their emptiness is not tested.
    if (!DansFicheEleve && groupes && SelectionRessources[kVueRessourceGroupes].Nombre() == 0) {
        rien(TexteEcnAffReleve("EcnAffReleveSelectionnezGroupe"));
        return;
    }
    if (!DansFicheEleve && !groupes && SelectionRessources[kVueRessourceClasses].Nombre() == 0 && eleves.empty()) {
        rien(TexteEcnAffReleve("EcnAffReleveSelectionnezClasse"));
        return;
    }
    if (eleves.empty()) {
        rien(TexteEcnAffReleve("EcnAffReleveSelectionnezEleve"));
        return;
    }
    // This screen shows one pupil at a time; for a larger selection it only gives the count.
    if (eleves.size() > 1) {
        rien(QString::number(eleves.size()) + " " + TexteEcnAffReleve("EcnAffReleveSelectionnesPourImpression"));
        return;
    }
    Classe = ClasseDuReleve(Eleve);
    // the chooser offers the periods of the class's scheme
    if (periodeAncree && FicheAffichagePeriode) {
        const uint8_t genre = LireGenreNotationClasse(Classe);
        // One bit for each scheme: scheme 2 gives 1 << 2 = 4. A scheme outside 1 to 3 gives 0,
        // which leaves the chooser as it is.
        const uint8_t genres = genre >= 1 && genre <= 3 ? uint8_t(1u << genre) : 0;
        if (genres != FicheAffichagePeriode->GenresProposes && genres) FicheAffichagePeriode->FixerGenresProposes(genres);
    }
    const MaquetteReleve m = MaquetteDeClasseEcnAffReleve(Classe);
    // a named teacher sees the whole transcript as the pupil's head teacher or by his profile
    const auto classe = LireEnregistrement<tvl::Classe>(Classe);
    // The values 0 and 1 stand for a connection without a named teacher, so they are never
    // compared with the class's head teachers.
    const bool principal = ProfesseurConnecte > 1 && classe &&
                           (classe->ProfPrincipal == ProfesseurConnecte || classe->ProfPrincipal2 == ProfesseurConnecte);
    const bool sansProf = ProfesseurConnecte == 0 || ProfesseurConnecte == 1;
    // Used only to choose between the whole and partial titles. The calculation below receives the
    // same arguments in either case.
    const bool complet = sansProf || principal || AdministrationEcrans.AutorisationProfReleve();
    // Everything after this line reads the context, directly or through the text functions, so
    // nothing may be displayed before it.
    CalculerReleveEleve(X(), Classe, Eleve, ContexteCalculAffiche());
    const ContexteReleve& x = X();
    // The class's own subject order matters only when the template does not follow the report
    // card's order, so the button is hidden otherwise.
    BtnParam->setVisible(!m.AppliquerOrdreMatiereBulletin && (sansProf || principal));
    CadreAppreciation->setVisible(m.AfficherAppreciationPiedDeReleve != 0);
    PanelComplements->setVisible(m.AfficherAbsences || m.AfficherRetards);
    LabelAbsences->setVisible(m.AfficherAbsences != 0);
    LabelRetards->setVisible(m.AfficherRetards != 0);
    LabelAbsences->setText(TexteEcnAffReleve("EcnAffReleveAbsences") + " " + win::ToQString(TexteNombreAbsences(X())));
    LabelRetards->setText("    " + TexteEcnAffReleve("EcnAffReleveRetards") + " " + win::ToQString(TexteNombreRetards(X())));
    LabelRedoublant->setVisible(x.Redoublant);
    std::string nom;
    LireNomPrenomEleve(Eleve, nom);
    PanelTitre->setText(TexteEcnAffReleve(complet ? "EcnAffReleveNotesDe" : "EcnAffReleveNotesPartielDe") + " " + win::ToQString(nom));
    {
        QPalette p = PanelTitre->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        PanelTitre->setPalette(p);
    }
    std::string pied;
    for (size_t i = 0; i < x.AppreciationPied.size(); ++i) pied += (i ? "\n" : "") + LigneAppreciationPied(X(), int32_t(i));
    TexteCadreAppreciation->setText(win::ToQString(pied));
    PanelGrille->show();
    Construire();
    // nothing to show: no test in the period, or tests without any mark
    bool noteSaisie = false;
    for (const NoteReleve& n : x.Notes) noteSaisie = noteSaisie || n.EstDevoir;
    // The absence of any test is looked at first, because it also means that no mark exists and
    // would give the less precise message.
    const char* sansNote = x.NbDevoirsMax == 0 ? "TvlAffReleveAucunDevoirDefini" : !noteSaisie ? "TvlAffReleveAucuneNoteSaisie" : nullptr;
    LabelSansNote->setVisible(sansNote != nullptr);
    if (sansNote) {
        LabelSansNote->setText(TexteEcnAffReleve(sansNote));
        // The message and the grid are children of the same panel; raising it keeps it above the
        // cells.
        LabelSansNote->raise();
    }
    // Comes after the panels have been shown or hidden, because the layout gives no height to the
    // hidden ones.
    Disposer();
    ListeReleve->Invalidate();
}

void TFicheAffichageReleve::Disposer() {
    QWidget* hote = PanelReleveDeNotes->parentWidget();
    if (!hote) return;
    static const int largeurs[] = {240, 400, 550, 750, 1000, 1130};
    // On the transcripts' page the width is bounded by the width class: a host of 1200 with class
    // 4 gives 750, set against the right edge at x = 450. In the pupil's file the panel takes the
    // host's width less 5.
    int largeur = DansFicheEleve ? hote->width() - 5 : std::min(hote->width(), largeurs[ClasseLargeurEcnAffReleve() - 1]);
    const int hauteur = DansFicheEleve ? hote->height() - 50 : hote->height() - 30;
    PanelReleveDeNotes->setGeometry(hote->width() - largeur, DansFicheEleve ? 0 : 30, std::max(0, largeur), std::max(0, hauteur));
    const int l = PanelReleveDeNotes->width(), h = PanelReleveDeNotes->height();
    int gauche = 0;
    // isHidden reports an explicit hide only, unlike isVisible, which also depends on the parents.
    // SurAfficher lays out the screen before showing its main panel, so isVisible would answer no
    // here.
    if (periodeAncree && !PanelPeriode->isHidden()) {
        PanelPeriode->setGeometry(0, 0, PanelPeriode->width() > 0 ? PanelPeriode->width() : 160, 20);
        DisposerPanelPeriode(false, false);
        gauche = PanelPeriode->width() + 5;
    }
    // the title runs up to the two buttons at the right
    PanelTitre->setGeometry(gauche, 0, std::max(0, l - 54 - gauche), 20);
    BtnParam->move(l - 50, 0);
    BtnPhoto->move(l - 26, 0);
    const int pied = CadreAppreciation->isHidden() ? 0 : 70, complements = PanelComplements->isHidden() ? 0 : 19;
    // The grid gets what the title, the foot and the absence line leave: with a height of 600 and
    // both lower panels shown, 600 - 24 - 70 - 19 = 487.
    PanelGrille->setGeometry(0, 24, l, std::max(0, h - 24 - pied - complements));
    ListeReleve->resize(std::min(l, ListeReleve->CalculerLargeurTotale() + 24),
                        std::max(0, PanelGrille->height() - ListeReleve->y()));
    PanelComplements->setGeometry(0, PanelGrille->y() + PanelGrille->height(), l, complements);
    LabelAbsences->setGeometry(0, 0, l / 3, 19);
    LabelRetards->setGeometry(l / 3, 0, l / 3, 19);
    LabelRedoublant->setGeometry(2 * l / 3, 0, l / 3 - 4, 19);
    CadreAppreciation->setGeometry(0, h - pied, l, pied);
    LabelSansNote->setGeometry(0, 40, PanelGrille->width(), 24);
    TitreCadreAppreciation->setGeometry(4, 2, l - 8, 18);
    TexteCadreAppreciation->setGeometry(4, 20, l - 8, 48);
}

void TFicheAffichageReleve::EditerAppreciation(int col, int row, uint8_t& touche, bool& continuer) {
    // Set first so that each early exit stops the entry at this cell.
    continuer = false;
    if (NombreEleves != 1) return;
    if (AppreciationsFermees()) {
        RefuserFermees();
        return;
    }
    // undetailed, a group's appraisal is its parent's: the entry goes to the group's first row
    const int rang = DetailParSousService() ? row : PremierRangDuGroupe(row);
    const LigneReleve* ligne = LigneDeRangEcnAffReleve(rang);
    if (!ligne || !ligne->AppreciationModifiable) return;
    // Copied because `ligne` points into the context, which is computed again after the entry.
    const uint32_t service = ligne->Service, eleve = Eleve, classe = X().Classe;
    std::string texte;
    if (AppreciationTrouver(service, eleve, kGenreReleve, classe, PeriodeReleveEcnAffReleve())) AppreciationTexteCourant(false, texte);
    TypeToucheDeValidation t = tvAucune;
    // The field opens on `rang`, which may be above the row clicked. The text is empty when no
    // appraisal exists yet.
    const bool valide = SaisirTexteRicheDansCelluleListe(*ListeReleve, col, rang, kLongueurAppreciationEcnAffReleve, false, false, true,
                                                         TesterToucheNavigation, t, texte);
    // Passed on even when the entry was not validated, so the grid knows which key ended it.
    touche = t;
    if (!valide) return;
    if (!EcrireAppreciationEcnAffReleve(service, eleve, classe, texte.substr(0, kLongueurAppreciationEcnAffReleve))) {
        touche = tvAucune;
        return;
    }
    // The displayed lines come from the calculation, not from the typed text, so the context is
    // computed again before repainting. The columns and row heights stay as they are until the
    // next Actualiser.
    CalculerReleveEleve(X(), classe, eleve, ContexteCalculAffiche());
    ListeReleve->Invalidate();
    // The entry goes on only if it was neither abandoned nor left and a row follows the edited
    // one.
    continuer = !(FinSaisie & (fsAbandonnee | fsSortie)) && rang + 1 < int(X().Affichage.size());
}

void TFicheAffichageReleve::EditerAppreciationPied() {
    // The refusal comes last because it may show a message, which has no place when there is no
    // single pupil or when another entry is open.
    if (NombreEleves != 1 || TesterSaisieEnCours() || RefuserAppreciationPied()) return;
    const uint32_t classe = X().Classe;
    std::string texte;
    if (AppreciationTrouver(0, Eleve, kGenreReleve, classe, PeriodeReleveEcnAffReleve())) AppreciationTexteCourant(false, texte);
    TypeToucheDeValidation t = tvAucune;
    // This rectangle is the place of TexteCadreAppreciation as set in Disposer: from (4, 20), 48
    // high, with 4 left at each side. Change both together, or the field will not cover the old
    // text.
    if (!SaisirTexteRicheDansPanneau(CadreAppreciation, vcl::Rect(4, 20, CadreAppreciation->width() - 4, 68), kLongueurAppreciationEcnAffReleve,
                                     false, false, TesterToucheEntree, t, texte, true))
        return;
    EcrireAppreciationEcnAffReleve(0, Eleve, classe, texte.substr(0, kLongueurAppreciationEcnAffReleve));
    Actualiser();
}

void TFicheAffichageReleve::CadreAppreciationSurSuppression() {
    if (NombreEleves != 1 || RefuserAppreciationPied()) return;
    // The search makes the record current for the deletion. When there is none, the database is
    // not marked as modified.
    if (AppreciationTrouver(0, Eleve, kGenreReleve, X().Classe, PeriodeReleveEcnAffReleve())) {
        SupprimerAppreciation();
        FichierBaseDonnees.MarquerBaseModifiee();
    }
    Actualiser();
}

// The button's state is the slot's wish; the window shows the first pupil chosen.
void TFicheAffichageReleve::BtnPhotoClick() {
    EmplacementsPhoto[kEmplacementPhotoReleve].Affichee = BtnPhoto->isChecked();
    // The wish stays in the slot, and Actualiser reads it back to set the button's state.
    AfficherPhotoEleve(NombreEleves > 0 ? Eleve : 0, kEmplacementPhotoReleve);
}

// The subject order of the class, in a dialog of its own.
void TFicheAffichageReleve::BtnParamClick() {
    // The click has already checked the button, so this exit must uncheck it, as the normal end
    // does.
    if (TerminerSaisieEnCours(false)) {
        BtnParam->setChecked(false);
        return;
    }
    QDialog d(this);
    d.setObjectName("FicheOptionReleve");
    d.setWindowTitle(TexteEcnAffReleve("EcnOptionReleveTitre"));
    auto* lay = new QVBoxLayout(&d);
    auto* hote = new QWidget(&d);
    hote->setMinimumSize(520, 420);
    lay->addWidget(hote, 1);
    auto* fermer = new QPushButton(QString::fromUtf8("Fermer"), &d);
    lay->addWidget(fermer);
    QObject::connect(fermer, &QPushButton::clicked, &d, &QDialog::accept);
    OuvrirDefinitionOrdreMatiere(hote, false);
    d.exec();
    // Must come before the end of the method: the host widget belongs to the dialog, which is
    // destroyed on return, and the order screen is still inside it.
    FermerDefinitionOrdreMatiere();
    BtnParam->setChecked(false);
    // The order may have changed in the dialog, and the rows have to be computed again to follow
    // it.
    Actualiser();
}

void TFicheAffichageReleve::LancerLeCorrecteur() {
    if (TerminerSaisieEnCours(false) || NombreEleves != 1) return;
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!correcteur) return;
    // Brings the context and the grid up to date, so that the ranks collected below match the rows
    // on screen.
    Actualiser();
    const uint32_t classe = X().Classe, eleve = Eleve;
    // the service of each row whose appraisal the user may change, a group's once when not detailed
    std::vector<std::pair<int, uint32_t>> rangs;
    {
        // The list is made beforehand and keeps service numbers, not row pointers, so it does not
        // depend on the context while the dialogs run.
        for (int r = 0; r < int(X().Affichage.size()); ++r) {
            if (!DetailParSousService() && PremierRangDuGroupe(r) != r) continue;
            const LigneReleve* l = LigneDeRangEcnAffReleve(r);
            if (l && l->AppreciationModifiable) rangs.push_back({r, l->Service});
        }
    }
    bool arret = false;
    // Answers the text as it stands after correction, cut to the limit. A text without mistakes
    // comes back at once and the editor stays hidden, except for the last one, for which the
    // editor is placed and shown in any case.
    auto verifier = [&](const std::string& avant, const QRect& place, bool derniere) {
        AddictRichEditCorrecteur->setPlainText(win::ToQString(avant));
        if (correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty() && !derniere) return avant;
        AddictRichEditCorrecteur->setGeometry(place);
        AddictRichEditCorrecteur->show();
        AddictRichEditCorrecteur->raise();
        if (!correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty()) {
            TDialogueCorrection d(AddictRichEditCorrecteur, *correcteur, this);
            // Closing the dialog by refusal stops the following texts only: the corrections
            // already made in this one are still returned, and the caller writes them.
            if (d.Suivante()) arret = d.exec() == QDialog::Rejected;
        }
        AddictRichEditCorrecteur->hide();
        return win::FromQString(AddictRichEditCorrecteur->toPlainText()).substr(0, kLongueurAppreciationEcnAffReleve);
    };
    for (size_t i = 0; i < rangs.size() && !arret; ++i) {
        const auto [rang, service] = rangs[i];
        // A row without an appraisal has nothing to check and is passed over; no record is created
        // here.
        if (!AppreciationTrouver(service, eleve, kGenreReleve, classe, PeriodeReleveEcnAffReleve())) continue;
        std::string avant;
        AppreciationTexteCourant(false, avant);
        // Scrolls first, because the cell's rectangle is read just after and has to be that of a
        // visible row.
        ListeReleve->EcrirePremiereLigneVisible(rang);
        vcl::TRect r;
        const int col = ListeReleve->LirePositionAfficheeColonne(ListeReleve->LireNumeroColonne("ColAppreciation")) - 1;
        ListeReleve->RectangleCellule(col, rang, r);
        // The editor is a child of the main panel, so the cell's corner is converted from the
        // grid's client area to that panel.
        const QPoint coin = ListeReleve->Client()->mapTo(PanelReleveDeNotes, QPoint(r.Left, r.Top));
        const std::string apres = verifier(avant, QRect(coin, QSize(r.Width(), 200)), i + 1 == rangs.size());
        // Searched again because the dialog has run its own event loop since the first search, and
        // the change applies to whichever record is current. An unchanged text is not written.
        if (apres != avant && AppreciationTrouver(service, eleve, kGenreReleve, classe, PeriodeReleveEcnAffReleve())) {
            ModifierIntituleAppreciation(apres);
            FichierBaseDonnees.MarquerBaseModifiee();
        }
    }
    // The foot comes after the rows and only if the user did not stop, has the right and sees the
    // frame. Its geometry needs no conversion, since the frame and the editor have the same
    // parent.
    if (!arret && AdministrationEcrans.AutoriseSaisieAppreciationsGenerales() && !CadreAppreciation->isHidden() &&
        AppreciationTrouver(0, eleve, kGenreReleve, classe, PeriodeReleveEcnAffReleve())) {
        std::string avant;
        AppreciationTexteCourant(false, avant);
        const std::string apres = verifier(avant, CadreAppreciation->geometry(), true);
        if (apres != avant && AppreciationTrouver(0, eleve, kGenreReleve, classe, PeriodeReleveEcnAffReleve())) {
            ModifierIntituleAppreciation(apres);
            FichierBaseDonnees.MarquerBaseModifiee();
        }
    }
    Actualiser();
}

// ---- screen entry points

namespace {

// Inside the pupil's file the period is chosen beside the title; on the transcripts' tab the classes
// and their pupils are chosen beside it, in the page's list area.
TEcranAncre<TFicheAffichageReleve> ecranReleveEleve = [] {
    using F = TFicheAffichageReleve;
    TEcranAncre<F> e(&FicheAffichageReleve);
    e.HoteFacultatif = true;
    // The mode is fixed before the first display, because Actualiser and Disposer both depend on
    // it. In Qt a change of parent hides the widget, so SurAfficher has to show the panel.
    e.SurCreer = [](F& f, QWidget* hote, int32_t dansFicheEleve) {
        f.DansFicheEleve = dansFicheEleve != 0;
        f.PanelReleveDeNotes->setParent(hote);
    };
    e.SurAfficher = [](F& f, QWidget* hote, int32_t) {
        const bool dansFicheEleve = f.DansFicheEleve;
        // The chooser is taken only when it is not docked already. periodeAncree records that this
        // screen took it, so that SurRetirer gives back only what was taken here.
        if (dansFicheEleve && hote && !PanelPeriodeAncre()) {
            // the pupil is the file's: the period is chosen beside the title
            AfficherPanelPeriode(f.PanelPeriode, 1, false);
            periodeAncree = true;
            f.PanelPeriode->show();
        }
        if (!dansFicheEleve && hote) {
            // the classes and their pupils beside the transcript, in the page's list area
            if (QWidget* liste = PanelListesReleve()) {
                SelectionnerVueRessource(kVueRessourceClasses, liste, 1);
                // the pupils follow the classes chosen
                if (TFicheListeRessources* classes = FicheListeClasses())
                    suiviClassesEcnAffReleve = QObject::connect(classes->Liste, &QListWidget::itemSelectionChanged, &f, [] {
                        // The pupils' list is refreshed before the transcript, since the
                        // transcript is made for the pupils that are then current.
                        if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
                        ActualiserPanelReleveEleve();
                    });
                AfficherPanelElevesSelection(liste);
                ActualiserPanelElevesSelection(true);
            }
        }
        // The button is registered and the photo window created before Actualiser, which asks for
        // the pupil's photo.
        InscrireBoutonPhoto(f.BtnPhoto);
        CreerFenetrePhoto();
        f.Actualiser();
        // Actualiser does not reach its own layout call when it leaves with a message, so the
        // panels are placed here in any case.
        f.Disposer();
        f.PanelReleveDeNotes->show();
    };
    e.SurRetirer = [](F& f) {
        f.PanelReleveDeNotes->hide();
        // Cut before the lists are withdrawn below, so that a selection change caused by their
        // removal does not refresh a screen being taken down. In the pupil's file no link was made
        // and the call has no effect.
        QObject::disconnect(suiviClassesEcnAffReleve);
        // Mirrors SurAfficher: the lists were put up only outside the pupil's file, so they are
        // withdrawn only in that case.
        if (!f.DansFicheEleve) {
            if (PanelElevesSelectionAffiche) RetirerPanelElevesSelection();
            DeselectionnerVueRessource();
        }
        if (periodeAncree) {
            RetirerPanelPeriode();
            periodeAncree = false;
            f.PanelPeriode->hide();
        }
        LibererFenetrePhoto();
        DesinscrireBoutonPhoto(f.BtnPhoto);
        // Taken back from the host, which in Qt would otherwise destroy the panel along with its
        // own children, while the form still points to it.
        f.PanelReleveDeNotes->setParent(&f);
    };
    // Replacing the context by an empty one releases the rows and marks of the last transcript.
    e.SurRendre = [](F&) { ContexteAffichageReleve = ContexteReleve{}; };
    return e;
}();

} // namespace

void AfficherPanelReleveEleve(QWidget* hote, bool dansFicheEleve) { ecranReleveEleve.Afficher(hote, dansFicheEleve); }
void RetirerPanelReleveEleve() { ecranReleveEleve.Retirer(); }

void ActualiserPanelReleveEleve() {
    // Nothing is refreshed during an entry: Actualiser removes and recreates the columns, which
    // would pull the edited cell from under its field. The change shows at the next refresh.
    if (ecranReleveEleve.Affichee() && FicheAffichageReleve && !TesterSaisieEnCours()) FicheAffichageReleve->Actualiser();
}

void DimensionnerPanelReleveEleve() {
    // Only the positions are redone; a change of size needs no new calculation.
    if (ecranReleveEleve.Affichee() && FicheAffichageReleve) FicheAffichageReleve->Disposer();
}

void InitialiserAffichageReleveEcran() {
    // The same screen is offered in two places, the transcripts' page and the pupil's file, and
    // only the flag given to AfficherPanelReleveEleve tells them apart. Refreshing, resizing and
    // removal go through the same functions.
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherPanelReleveEleve(hote, false); };
    v.Desactiver = RetirerPanelReleveEleve;
    v.Actualiser = [](int32_t) { ActualiserPanelReleveEleve(); };
    v.Redimensionner = DimensionnerPanelReleveEleve;
    InscrirePageReleve(kPageReleveEleve, std::move(v));
    InscrireEcranFicheEleve(kFicheReleve, VueEcran([](QWidget* hote) { AfficherPanelReleveEleve(hote, true); },
                                                   RetirerPanelReleveEleve,
                                                   [](int32_t) { ActualiserPanelReleveEleve(); },
                                                   DimensionnerPanelReleveEleve));
    // Refreshes the transcript when the current pupil changes; ActualiserPanelReleveEleve ignores
    // the call while the screen is not displayed.
    InscrireSuiviEleveCourant(SuiviEleve::Releve, [] { ActualiserPanelReleveEleve(); });
    // The shared button is answered here only while this screen is displayed, and the action tests
    // the form again before using it.
    RegistreCoquille().AjouterRepondeur("BtnCorrecteur", {"FicheAffichageReleve", [] { return ecranReleveEleve.Affichee() && FicheAffichageReleve; },
                                                          [](int32_t) {
                                                              if (FicheAffichageReleve) FicheAffichageReleve->LancerLeCorrecteur();
                                                          }});
}

void FinaliserAffichageReleveEcran() {
    // The screen is finished before the context is emptied, so no drawing callback is left to read
    // the rows being released.
    ecranReleveEleve.Finaliser();
    ContexteAffichageReleve = ContexteReleve{};
}

} // namespace tvl
