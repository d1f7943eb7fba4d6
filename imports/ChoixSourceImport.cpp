/*
 * Lets the user pick a source folder, shows what it holds as a plan of headings and files, and
 * runs the import or base construction of the chosen mode. The constructor fits the dialog to its
 * mode and stores the run in action_, which the load button calls. Each folder or box change
 * follows one path: the plan is read again, the list is resized and redrawn, then the messages and
 * the button are judged from the plan. The choices live in shared state outside the dialog
 * (ImportVyx, ChoixImportGep, PlanImportGep), and the runs read them from there.
 */
#include "imports/ChoixSourceImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <set>

#include "basefile/CreationBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "imports/ListePlanImport.h"
#include "imports/administratif/GepEleves.h"
#include "imports/administratif/GepScolarite.h"
#include "imports/administratif/TvlGep.h"
#include "dialogs/FicheCorrespondanceSequence.h"
#include "imports/common/FicheMAJElevesPostImportGEP.h"
#include "imports/common/ImpBilanImport.h"
#include "imports/PlanModuleAbsences.h"
#include "tables/viescolaire/ExportProgrammeAbsences.h"
#include "tables/viescolaire/MouvementsAbsences.h"
#include "imports/exports/ExportVieScolaireDBase.h"
#include "controls/ImportsPourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "controls/VclDialogue.h"
#include "recordstore/NetQa.h"
#include "tables/EcnDonnee.h"
#include "tables/EtatBase.h"
#include "tables/UniteTable.h"
#include "tables/ElementsImport.h"
#include "tables/LectureDBase.h"
#include "tables/TvlInformationBase.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/orientation/ImportFichierOrientations.h"
#include "tables/viescolaire/ImportAbsencesModule.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"
#include "timetable/CoursImportVyx.h"
#include "timetable/ImportVyx.h"
#include "timetable/ListesImportVyx.h"
#include "timetable/PiloteImportVyx.h"
#include "timetable/StructureImportVyx.h"

namespace tvl {

// The chooser opened last. It outlives its closing: OuvrirChoixSourceImport registers it as an
// open window and deletes it when the next one is opened.
TFicheBasesGEP1* FicheBasesGEP1 = nullptr;
// Screens called during an import, as replaceable functions. They are called here without a test
// for emptiness, so InitialiserChoixSourceImport has to run before an import that uses them.
EcransPourImportGep EcransImportGep;

namespace {

QString TChoixSource(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// What changes in the dialog from one mode to another. The texts are translation keys, resolved
// when the dialog is built; Session is the settings key under which the source folder is
// remembered.
struct ModeChoixSource {
    uint8_t Mode;
    const char* Titre;
    const char* Bouton;
    const char* ChoixDonnees;
    const char* FichiersManquants;
    const char* BaseGep;
    const char* TrouverBase;
    const char* Session;
};

// Rows are found by their Mode value and not by position, so their order is free. Modes that read
// the same source share a session key: a folder used to build a base in mode 1 is offered again
// for the import in mode 4, and likewise for 2 with 5 and 3 with 6.
constexpr ModeChoixSource kModesChoixSource[] = {
    {1, "EcnBaseGEP1ConstruireBase", "EcnBaseGEP1Construire", "EcnBaseGEP1ChoixDonnees", "EcnBaseGEP1FichiersManquants",
     "EcnBaseGEP1BaseGEP", "EcnBaseGEP1TrouverBase", kSessionBaseGEP},
    {4, "EcnBaseGEP1ImporterDonneesGEP", "EcnBaseGEP1Valider", "EcnBaseGEP1ChoixDonnees", "EcnBaseGEP1FichiersManquants",
     "EcnBaseGEP1BaseGEP", "EcnBaseGEP1TrouverBase", kSessionBaseGEP},
    {2, "EcnBaseGEP1ConstruireBaseVyx", "EcnBaseGEP1Construire", "EcnBaseGEP1ChoixDonneesVyxDBase",
     "EcnBaseGEP1FichiersManquantsVyxDBase", "EcnBaseGEP1BaseVyxDBase", "EcnBaseGEP1TrouveBaseVyxDBase", kSessionBaseVyx},
    {3, "EcnBaseGEP1ConstruireUneBaseDepuisDm", "EcnBaseGEP1Construire", "EcnBaseGEP1ChoixDonneesVyxDBase",
     "EcnBaseGEP1FichiersManquantsVyxDBase", "EcnBaseGEP1BaseDmDBase", "EcnBaseGEP1TrouveBaseDmDBase", kSessionBaseDm},
    {5, "EcnBaseGEP1ImporterDonneesVyx", "EcnBaseGEP1Valider", "EcnBaseGEP1ChoixDonneesVyxDBase",
     "EcnBaseGEP1FichiersManquantsVyxDBase", "EcnBaseGEP1BaseVyxDBase", "EcnBaseGEP1TrouveBaseVyxDBase", kSessionBaseVyx},
    {6, "EcnBaseGEP1ImporterDonneesDm", "EcnBaseGEP1Valider", "EcnBaseGEP1ChoixDonneesVyxDBase",
     "EcnBaseGEP1FichiersManquantsVyxDBase", "EcnBaseGEP1BaseDmDBase", "EcnBaseGEP1TrouveBaseDmDBase", kSessionBaseDm},
    {7, "EcnBaseGEP1ImporterAbsence", "EcnBaseGEP1Importer", "EcnBaseGEP1ChoixDonneesVyxDBase",
     "EcnBaseGEP1FichiersManquantsVyxDBase", "EcnBaseGEP1BaseVyxDBase", "EcnBaseGEP1TrouveBaseVyxDBase", kSessionBaseTVL},
    {8, "EcnBaseGEP1ImporterMouvementsARD", "EcnBaseGEP1Importer", "EcnBaseGEP1ChoixDonneesVyxDBase",
     "EcnBaseGEP1FichiersManquantsVyxDBase", "EcnBaseGEP1BaseVyxDBase", "EcnBaseGEP1TrouveBaseVyxDBase", kSessionCOBA},
};

// Null for a mode without a row; callers test it and fall back to empty texts or an empty session
// key.
const ModeChoixSource* DescriptionModeChoixSource(uint8_t mode) {
    for (const ModeChoixSource& m : kModesChoixSource)
        if (m.Mode == mode) return &m;
    return nullptr;
}

// Keeps the day alone: a time of day in the value does not survive the way to the date box and
// back.
QDate QDateDeDateHeure(double d) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    return QDate(a, m, j);
}

double DateHeureDeQDate(const QDate& d) { return EncoderDate(d.year(), d.month(), d.day()); }

// These two tests split the modes by the shared state they work on. Modes 7 and 8 belong to
// neither and are handled by name wherever the paths part.
bool ModeVyxChoixSource(uint8_t mode) { return mode == 2 || mode == 3 || mode == 5 || mode == 6; }
bool ModeGepChoixSource(uint8_t mode) { return mode == 1 || mode == 4; }

// The older administrative database's boxes by tag (1 to 6): label key and control name.
struct BoiteChoixGep {
    const char* Libelle;
    const char* Nom;
};
// Entry 0 is a filler so that a tag indexes the table directly. The same tag gives the choice's
// bit, 1 << tag, so reordering the rows would tie a label to another kind of data.
constexpr BoiteChoixGep kBoitesGep[7] = {{nullptr, nullptr},
                                         {"EcnBaseGEP1CBAbsenceGEP", "CBAbsenceGEP"},
                                         {"EcnBaseGEP1CBEleveGEP", "CBEleveGEP"},
                                         {"EcnBaseGEP1CBMAJEleveGEP", "CBMAJEleveGEP"},
                                         {"EcnBaseGEP1CBOrientationGEP", "CBOrientationGEP"},
                                         {"EcnBaseGEP1CBProfesseurGEP", "CBProfesseurGEP"},
                                         {"EcnBaseGEP1CBMAJProfesseurGEP", "CBMAJProfesseurGEP"}};

// The chooser's reading of the older administrative database's plan: a heading's heading
// prerequisite is there when it is complete; a file found outside the folder shows its full path.
PlanImport PlanChoixDepuisGep() {
    // The result is a copy for display. Choices have to be written to PlanImportGep and the copy
    // rebuilt from it, since a change made to the copy alone is lost at the next rebuild.
    PlanImport p;
    const PlanGep& g = PlanImportGep();
    p.FichiersTrouves = g.FichiersTrouves;
    for (size_t i = 0; i < g.Etapes.size(); ++i) {
        const EtapeGep& e = g.Etapes[i];
        // Steps of another kind, such as files, get no heading of their own; they show up as
        // components of the headings that need them.
        if (e.Genre != 0) continue;
        RubriquePlan r;
        r.Nom = e.Nom;
        r.Categorie = e.Categorie;
        r.Choisie = e.Present;
        r.Depliee = e.Depliee;
        r.Requise = GepAUnLienObligatoire(i);
        // Keeps the index in the source plan, because the skipped steps shift positions. With
        // steps file, heading, file, heading, the second heading is Rubriques[1] but its Element
        // is 3, and that is the index used to write a choice back.
        r.Element = uint32_t(i);
        for (const auto& [pr, obligatoire] : GepPrerequis(i)) {
            const EtapeGep& q = g.Etapes[pr];
            ComposantPlan c;
            c.Nom = q.Nom;
            c.Fichier = q.Genre == 1;
            c.Present = c.Fichier ? q.Present : !GepEtapeIncomplete(pr);
            c.Description = c.Fichier && q.HorsDossier ? q.Chemin : q.Description;
            (obligatoire ? r.Obligatoires : r.Optionnels).push_back(c);
        }
        p.Rubriques.push_back(std::move(r));
    }
    return p;
}

// The import of the older administrative database run on its plan, into the base open now, behind
// the wait window: the reason it stopped, empty when it went through.
std::string ExecuterPlanGep(const char* cleAttente) {
    // Creation is the member's initializer and release the destructor, so the stores are freed on
    // each return below, including the one taken when creation failed.
    struct StockagesGepTemporaires {
        bool Crees = StockagesGepCreer();
        ~StockagesGepTemporaires() { StockagesGepLiberer(); }
    } stockages;
    if (!stockages.Crees) return TraduireCle("GepImportInterrompu");
    // Clears what an earlier run left in the shared state before the new one reads its files.
    ReinitialiserEtatGep();
    OublierScolariteGep();
    CreerSequencesNonComprises();
    // the guidance wishes are staged in the guidance reference's rows, integrated after the run
    struct LignesOrientationTemporaires {
        bool Creees = LignesOrientationCreer();
        ~LignesOrientationTemporaires() { LignesOrientationLiberer(); }
    } orientations;
    // Returning here releases both sets of rows, the guidance rows first, as locals are destroyed
    // in reverse order.
    if (!orientations.Creees) return TraduireCle("GepImportInterrompu");
    std::string echec;
    // Exceptions are caught inside the procedure, so none of them crosses the wait window. The
    // outcome leaves through echec alone, which stays empty when nothing was thrown.
    PatienterPendantProcedure(TraduireCle(cleAttente), [&echec] {
        try {
            GepExecuterImport();
            // The mask also covers a construction, which sets kGepConstruction as its choice and
            // not the separate guidance bit.
            if (ChoixImportGep() & (kGepOrientations | kGepConstruction)) IntegrerLignesOrientation();
        } catch (const EchecImportGep& e) {
            // A failure tied to a record names the file and the record number; with no positive
            // number only the file is named. The reason follows on its own line.
            echec = (e.Enregistrement > 0 ? FormaterTexte(TraduireCle("GepAbandonSource_SD"), {e.Fichier, int64_t{e.Enregistrement}})
                                          : FormaterTexte(TraduireCle("GepAbandonFichier_S"), {e.Fichier})) +
                    "\n" + e.Raison;
        } catch (const std::exception& e) {
            echec = TraduireCle("GepImportInterrompu") + "\n" + e.what();
        } catch (...) {
            echec = TraduireCle("GepImportInterrompu");
        }
    });
    return echec;
}

void DireAbandonGep(const std::string& echec) {
    AfficherMessage(true, TraduireCle("GepImportAbandonne") + "\n" + echec, "", gmInformation, mbOK);
}

// The end report of a run that went through: its counts, then each record left out.
std::vector<LigneBilanImprimee> LignesBilanGep() {
    // Reads the counts left in the shared state by the run, so it has to be called after a run and
    // before another one resets that state. The flag that ends each line is true for the two
    // section titles.
    const BilanImportGep& b = EtatGep().Bilan;
    std::vector<LigneBilanImprimee> lignes;
    lignes.push_back({TraduireCle("GepBilanComptes"), {}, true});
    for (const auto& [genre, c] : b.Comptes)
        lignes.push_back({FormaterTexte(TraduireCle("StsWebBilanCompte_SDDDD"),
                                        {TraduireCle(genre.c_str()), int64_t{c.Crees}, int64_t{c.Trouves}, int64_t{c.MisAJour}, int64_t{c.Ecartes}}),
                          {}, false});
    lignes.push_back({TraduireCle("GepBilanDetails"), {}, true});
    // A run that left nothing out gets one line saying so, which avoids a title with nothing under
    // it.
    if (b.Details.empty()) lignes.push_back({TraduireCle("StsWebBilanAucunDetail"), {}, false});
    for (const BilanImportGep::Detail& d : b.Details) lignes.push_back({d.Texte, d.Source, false});
    return lignes;
}

void AfficherBilanGep() {
    EcransImportGep.AfficherBilan(LignesBilanGep());
}

// Light and distinct, one per category; the frames of the plan list are drawn in them too.
constexpr uint32_t kCouleursCategoriesPlan[7] = {0xC8E6FF, 0xC8FFC8, 0xFFF0B4, 0xFFD2E6, 0xE6D2FF, 0xFFDCC8, 0xD2F0F0};

// Indexed by box tag, in step with kNoms in the constructor and with the bit 1 << tag handled in
// CBChoixTypeImport. The label of tag 0 is replaced later according to the mode and the version
// read.
constexpr const char* kLibellesCBVyx[6] = {"EcnBaseGEP1CBImportVyxActualiseVS", "EcnBaseGEP1CBImporterEleves",
                                           "EcnBaseGEP1CBMAJEleves",             "EcnBaseGEP1CBImporterProfesseur",
                                           "EcnBaseGEP1CBMAJProfesseurs",        "EcnBaseGEP1CBImporterAbsencesProf"};


} // namespace

const char* CleSessionModeImport(uint8_t mode) {
    // An unknown mode gives an empty key, not a null pointer, so the result can be passed on as a
    // string.
    const ModeChoixSource* m = DescriptionModeChoixSource(mode);
    return m ? m->Session : "";
}

// The remainder keeps the index within the seven colours: category 6 takes the last one and
// category 7 would start again at the first.
uint32_t CouleurCategoriePlan(uint8_t categorie) { return kCouleursCategoriesPlan[categorie % 7]; }

// ---------------------------------------------------------------------------------------- dialog

TFicheBasesGEP1::TFicheBasesGEP1(uint8_t mode, QWidget* parent) : QDialog(parent), mode_(mode) {
    // The whole dialog is built for one mode, which does not change afterwards. With a mode that
    // has no description the mode's texts stay empty and no action is set, so the load button
    // would do nothing.
    setObjectName("FicheBasesGEP1");
    const ModeChoixSource* m = DescriptionModeChoixSource(mode);
    setWindowTitle(m ? TChoixSource(m->Titre) : QString());
    auto* principal = new QVBoxLayout(this);
    auto* milieu = new QHBoxLayout;
    principal->addLayout(milieu, 1);

    auto* gauche = new QVBoxLayout;
    PanelTrouverBase = new QLabel(m ? TChoixSource(m->TrouverBase) : QString(), this);
    PanelTrouverBase->setObjectName("PanelTrouverBase");
    PanelTrouverBase->setWordWrap(true);
    gauche->addWidget(PanelTrouverBase);
    modele_ = new QFileSystemModel(this);
    // Folders and drives only: the user picks a folder, and its files are shown by the plan list
    // on the right.
    modele_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modele_->setReadOnly(true); // no renaming in the tree
    modele_->setRootPath(QDir::rootPath());
    ShellTreeView1 = new QTreeView(this);
    ShellTreeView1->setObjectName("ShellTreeView1");
    ShellTreeView1->setModel(modele_);
    // The model also offers details such as size and date; only the name column is kept.
    for (int c = 1; c < modele_->columnCount(); ++c) ShellTreeView1->hideColumn(c);
    ShellTreeView1->header()->hide();
    ShellTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShellTreeView1->setMinimumWidth(240);
    gauche->addWidget(ShellTreeView1, 1);
    milieu->addLayout(gauche);

    auto* droite = new QVBoxLayout;
    LabelTitre = new QLabel(this);
    LabelTitre->setObjectName("LabelTitre");
    QFont gras = LabelTitre->font();
    gras.setBold(true);
    LabelTitre->setFont(gras);
    droite->addWidget(LabelTitre);
    LabelChoixDonnees = new QLabel(m ? TChoixSource(m->ChoixDonnees) : QString(), this);
    LabelChoixDonnees->setObjectName("LabelChoixDonnees");
    droite->addWidget(LabelChoixDonnees);

    PanelFondCBVyx = new QWidget(this);
    PanelFondCBVyx->setObjectName("PanelFondCBVyx");
    auto* boites = new QGridLayout(PanelFondCBVyx);
    boites->setContentsMargins(0, 0, 0, 0);
    // Two columns of three boxes, each box preceded by its colour sample. Tag 4 gives row 4 % 3 =
    // 1, its sample in grid column (4 / 3) * 2 = 2 and its box in column 3.
    for (int tag = 0; tag < 6; ++tag) {
        LabelColorCBVyx[tag] = new QLabel("    ", PanelFondCBVyx);
        LabelColorCBVyx[tag]->setAutoFillBackground(true);
        LabelColorCBVyx[tag]->setFixedWidth(24);
        QPalette pal = LabelColorCBVyx[tag]->palette();
        pal.setColor(QPalette::Window, CouleurQtCategoriePlan(uint8_t(tag)));
        LabelColorCBVyx[tag]->setPalette(pal);
        CBVyx[tag] = new QCheckBox(TChoixSource(kLibellesCBVyx[tag]), PanelFondCBVyx);
        static constexpr const char* kNoms[6] = {"CBImporterVyx",    "CBImporterEleves", "CBMAJEleves",
                                                 "CBImporterProfesseur", "CBMAJProfesseurs", "CBImporterAbsencesProf"};
        CBVyx[tag]->setObjectName(kNoms[tag]);
        boites->addWidget(LabelColorCBVyx[tag], tag % 3, (tag / 3) * 2);
        boites->addWidget(CBVyx[tag], tag % 3, (tag / 3) * 2 + 1);
        // Connected to clicked, which only user action raises. Calls to setChecked elsewhere in
        // this class therefore do not change the choice or start a new reading of the folder.
        QObject::connect(CBVyx[tag], &QCheckBox::clicked, this, [this, tag](bool coche) { CBChoixTypeImport(tag, coche); });
    }
    DateImportVYX = new QDateEdit(PanelFondCBVyx);
    DateImportVYX->setObjectName("DateImportVYX");
    DateImportVYX->setCalendarPopup(true);
    DateImportVYX->setDisplayFormat("dd/MM/yyyy");
    DateImportVYX->hide();
    // Unlike clicked, dateChanged is also raised by setDate in code, so the shared import date
    // follows the box in both cases.
    QObject::connect(DateImportVYX, &QDateEdit::dateChanged, this,
                     [](const QDate& d) { ImportVyx().DateDebutImport = DateHeureDeQDate(d); });
    boites->addWidget(DateImportVYX, 0, 4);
    LabelDateImportDm = new QLabel(PanelFondCBVyx);
    LabelDateImportDm->setObjectName("LabelDateImportDm");
    LabelDateImportDm->hide();
    boites->addWidget(LabelDateImportDm, 3, 0, 1, 4);
    boites->setColumnStretch(1, 1);
    boites->setColumnStretch(3, 1);
    PanelFondCBVyx->hide();
    droite->addWidget(PanelFondCBVyx);

    PanelFondCBGEP = new QWidget(this);
    PanelFondCBGEP->setObjectName("PanelFondCBGEP");
    auto* boitesGep = new QGridLayout(PanelFondCBGEP);
    boitesGep->setContentsMargins(0, 0, 0, 0);
    // Same layout as above, but tags start at 1, hence the tag - 1: tag 4 goes to row 0, with its
    // sample in column 2 and its box in column 3.
    for (int tag = 1; tag <= 6; ++tag) {
        LabelColorCBGEP[tag] = new QLabel("    ", PanelFondCBGEP);
        LabelColorCBGEP[tag]->setObjectName(QString("LabelColor") + kBoitesGep[tag].Nom);
        LabelColorCBGEP[tag]->setAutoFillBackground(true);
        LabelColorCBGEP[tag]->setFixedWidth(24);
        QPalette pal = LabelColorCBGEP[tag]->palette();
        pal.setColor(QPalette::Window, CouleurQtCategoriePlanGep(uint8_t(tag)));
        LabelColorCBGEP[tag]->setPalette(pal);
        CBGEP[tag] = new QCheckBox(TChoixSource(kBoitesGep[tag].Libelle), PanelFondCBGEP);
        CBGEP[tag]->setObjectName(kBoitesGep[tag].Nom);
        boitesGep->addWidget(LabelColorCBGEP[tag], (tag - 1) % 3, ((tag - 1) / 3) * 2);
        boitesGep->addWidget(CBGEP[tag], (tag - 1) % 3, ((tag - 1) / 3) * 2 + 1);
        QObject::connect(CBGEP[tag], &QCheckBox::clicked, this, [this, tag](bool coche) { CBChoixTypeImportGEPClick(tag, coche); });
    }
    boitesGep->setColumnStretch(1, 1);
    boitesGep->setColumnStretch(3, 1);
    PanelFondCBGEP->hide();
    droite->addWidget(PanelFondCBGEP);

    ListFichiers = new TListePlanImport(this);
    // The list draws straight from the dialog's plan_. Assigning a new plan to plan_ keeps this
    // pointer valid, but the list must then be asked to repaint.
    ListFichiers->Plan = &plan_;
    ListFichiers->Cadres = mode != 7;
    ListFichiers->SurChoisir = [this](size_t i) { ChoisirRubrique(i); };
    // Opens or closes a heading. For the GEP modes the new state is also written to the source
    // plan; otherwise the next rebuild of plan_ would fold the heading back.
    ListFichiers->SurDeplier = [this](size_t i) {
        plan_.Rubriques[i].Depliee = !plan_.Rubriques[i].Depliee;
        if (ModeGepChoixSource(mode_)) PlanImportGep().Etapes[plan_.Rubriques[i].Element].Depliee = plan_.Rubriques[i].Depliee;
        ActualiserListeDesFichier();
    };
    ListFichiers->setMinimumWidth(ListFichiers->LargeurTotale());
    droite->addWidget(ListFichiers, 1);
    milieu->addLayout(droite, 1);

    auto* bas = new QHBoxLayout;
    LabelBaseGep = new QLabel(m ? TChoixSource(m->BaseGep) : QString(), this);
    LabelBaseGep->setObjectName("LabelBaseGep");
    LabelFichiersManquants = new QLabel(m ? TChoixSource(m->FichiersManquants) : QString(), this);
    LabelFichiersManquants->setObjectName("LabelFichiersManquants");
    LabelFichiersManquants->hide();
    CBImportGroupesGEP = new QCheckBox(TChoixSource("EcnBaseGEP1ImportGroupesGEP"), this);
    CBImportGroupesGEP->setObjectName("CBImportGroupesGEP");
    CBImportGroupesGEP->hide();
    // Applies the groups option to the plan without reading the folder again, then judges the plan
    // afresh since its chosen headings have changed.
    QObject::connect(CBImportGroupesGEP, &QCheckBox::clicked, this, [this](bool coche) {
        MAJOptionImportGroupesGEP(coche);
        ActualiserListeDesFichier();
        MettreAJourEtat();
    });
    LabelBaseTrouvee = new QLabel(TChoixSource("EcnBaseGEP1LabelBaseTrouvee"), this);
    LabelBaseTrouvee->setObjectName("LabelBaseTrouvee");
    LabelBaseTrouvee->setStyleSheet("color: rgb(0, 128, 0); font-weight: bold;");
    LabelBasePartielle = new QLabel(TChoixSource("EcnBaseGEP1LabelBasePartielle"), this);
    LabelBasePartielle->setObjectName("LabelBasePartielle");
    LabelBasePartielle->setStyleSheet("color: rgb(192, 0, 0); font-weight: bold;");
    LabelBasePartielle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelBaseTrouvee->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BtnAnnuler = new QPushButton(TChoixSource("TvlConstAnnuler"), this);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BoutonCharger = new QPushButton(m ? TChoixSource(m->Bouton) : QString(), this);
    BoutonCharger->setObjectName("BoutonCharger");
    // Stays off until a folder has been examined and found fit for the mode.
    BoutonCharger->setEnabled(false);
    bas->addWidget(LabelBaseGep);
    bas->addWidget(LabelFichiersManquants);
    bas->addWidget(CBImportGroupesGEP);
    bas->addWidget(LabelBaseTrouvee, 1);
    bas->addWidget(LabelBasePartielle, 1);
    bas->addStretch(0);
    bas->addWidget(BtnAnnuler);
    bas->addWidget(BoutonCharger);
    principal->addLayout(bas);
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { done(2); });
    // The action runs while the dialog is still open, because it reads the selected folder and the
    // plan from it. The dialog then closes whatever the outcome; the actions tell the user
    // themselves about a failure.
    QObject::connect(BoutonCharger, &QPushButton::clicked, this, [this] {
        if (!action_) return;
        action_();
        done(1);
    });
    // Has to come after setModel, which gives the view a new selection model; a connection made
    // earlier would be tied to the old one.
    QObject::connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShellTreeView1Change(); });

    // The mode's entry: its choice of data and its action.
    ImportVyx().TypeImport = mode;
    // The GEP plan needs other column widths and colours. The minimum width was computed from the
    // previous widths, so it is set again.
    if (ModeGepChoixSource(mode)) {
        ListFichiers->Largeurs[0] = 20;
        ListFichiers->Largeurs[1] = 130;
        ListFichiers->Largeurs[2] = 240;
        ListFichiers->Largeurs[3] = 240;
        ListFichiers->Couleur = CouleurQtCategoriePlanGep;
        ListFichiers->setMinimumWidth(ListFichiers->LargeurTotale());
    }
    switch (mode) {
    case 1:
        // A construction takes everything, so its choice is fixed and the box panel stays hidden.
        ChoixImportGep() = kGepConstruction;
        action_ = [this] { TransfererDBaseGEP2Tvl(); };
        break;
    case 4:
        // The import starts with nothing chosen; the boxes shown below add one bit each.
        ChoixImportGep() = 0;
        action_ = [this] { ImporterDonneesDBaseGEP2Tvl(); };
        PanelFondCBGEP->show();
        // a kind of data whose readers are not all there yet stays out of reach
        for (int tag = 1; tag <= 6; ++tag) CBGEP[tag]->setEnabled(GepLecteursDuChoixConstruits(uint8_t(1u << tag)));
        break;
    case 2:
    case 3:
        ImportVyx().DonneesAImporter = kDonneesConstruction;
        action_ = [this] { TransfererDBaseVyx2Tvl(); };
        break;
    case 5:
    case 6: {
        // Starts from no choice, in step with the unticked boxes. The other Vyx modes build a base
        // and take the whole construction choice.
        ImportVyx().DonneesAImporter = 0;
        action_ = [this] { ImporterDonneesDBaseVyx2Tvl(); };
        PanelFondCBVyx->show();
        // the timetable is imported only by an administrator in modification
        const bool admin = AdministrationEcrans.EstAdministrateurEnModification();
        CBVyx[0]->setVisible(admin);
        LabelColorCBVyx[0]->setVisible(admin);
        CBVyx[0]->setChecked(false);
        // Mode 6 offers fewer kinds of data: the last three boxes are hidden with their colour
        // samples, and the timetable box gets the label that suits this source.
        if (mode == 6) {
            CBVyx[0]->setText(TChoixSource("EcnBaseGEP1CBImportVyxVS"));
            CBVyx[5]->setChecked(false);
            for (int tag : {3, 4, 5}) {
                CBVyx[tag]->hide();
                LabelColorCBVyx[tag]->hide();
            }
        }
        break;
    }
    case 7:
        action_ = [this] { ImporterAbsenceTVL(); };
        break;
    case 8:
        action_ = [this] { ImporterAbsenceARD(); };
        break;
    default:
        break;
    }
    resize(ListFichiers->LargeurTotale() + 300, 520);
}

// The choice is shared state, so it is emptied with the dialog. As this happens at destruction, an
// old dialog must be gone before a new one sets its own choice.
TFicheBasesGEP1::~TFicheBasesGEP1() { ImportVyx().DonneesAImporter = 0; }

std::string TFicheBasesGEP1::RepertoireSelectionne() const {
    const QModelIndex i = ShellTreeView1->currentIndex();
    // No current folder gives an empty string, which the readers receive as the folder.
    if (!i.isValid()) return {};
    return win::FromQString(QDir::toNativeSeparators(modele_->filePath(i)));
}

void TFicheBasesGEP1::SelectionnerRepertoire(const std::string& dossier) {
    // A folder unknown to the model leaves the current selection as it is.
    const QModelIndex i = modele_->index(win::ToQString(dossier));
    if (!i.isValid()) return;
    ShellTreeView1->setCurrentIndex(i);
    ShellTreeView1->scrollTo(i);
}

void TFicheBasesGEP1::showEvent(QShowEvent* e) {
    // Each showing selects the starting folder and examines it once. Selecting raises
    // currentChanged, so positionnement_ mutes the handler during the move and the explicit call
    // at the end does the reading.
    QDialog::showEvent(e);
    // The tree opens on the folder remembered for the mode's source, else on the program's folder.
    std::string dossier = LireParametreSession(CleSessionModeImport(mode_));
    if (dossier.empty()) dossier = ObtenirRepertoireExecutable();
    while (dossier.size() > 1 && (dossier.back() == '/' || dossier.back() == '\\')) dossier.pop_back();
    positionnement_ = true;
    const QFileInfo info(win::ToQString(dossier));
    // A remembered folder may since have been removed or be on an absent drive; the tree then
    // opens on the root.
    const QString cible = info.isDir() ? info.absoluteFilePath() : QDir::rootPath();
    ShellTreeView1->setCurrentIndex(modele_->index(cible));
    ShellTreeView1->scrollTo(ShellTreeView1->currentIndex());
    positionnement_ = false;
    if (!ShellTreeView1->currentIndex().isValid()) ShellTreeView1->setCurrentIndex(modele_->index(QDir::rootPath()));
    ShellTreeView1Change();
}

void TFicheBasesGEP1::ShellTreeView1Change() {
    // Set by showEvent while it places the tree, to avoid reading a folder's files twice.
    if (positionnement_) return;
    // The order counts: the plan is read first, the list takes its height from that plan, and the
    // state is judged from it last.
    MettreAJourLaFicheSelonRepertoireCourant();
    ActualiserListeDesFichier();
    MettreAJourEtat();
}

void TFicheBasesGEP1::MettreAJourLaFicheSelonRepertoireCourant() {
    const std::string dossier = RepertoireSelectionne();
    // The title still holds the folder examined before, so the comparison has to be made before
    // the title is replaced. The result decides below whose import date wins.
    const bool changement = win::FromQString(LabelTitre->text()) != dossier;
    LabelTitre->setText(win::ToQString(dossier));
    LabelDateImportDm->hide();
    // A missing component makes the folder partial, but the button is switched off here only when
    // nothing was found or the constants file is missing. With the constants there and another
    // file absent, the partial message shows and the button stays on. MettreAJourEtat runs after
    // this method and sets the same controls again from its own judgement.
    if (mode_ == 7) {
        plan_ = PreparerPlanModuleAbsences(dossier);
        // what the module's import needs most: its constants
        bool constantes = false, manquant = false;
        for (const RubriquePlan& r : plan_.Rubriques)
            for (const auto* l : {&r.Obligatoires, &r.Optionnels})
                for (const ComposantPlan& c : *l)
                    if (!c.Present) {
                        manquant = true;
                        constantes = constantes || c.Nom == kFichierConstantesModule;
                    }
        const bool trouve = !plan_.Vide() && plan_.FichiersTrouves > 0;
        LabelBasePartielle->setVisible(!trouve || manquant);
        LabelBaseTrouvee->setVisible(trouve && !manquant);
        BoutonCharger->setEnabled(trouve && !constantes);
        return;
    }
    if (mode_ == 8) {
        // One file decides everything in this mode: found, the import can start; absent, the
        // partial message shows.
        plan_ = ConstruireListeFichiersARD(dossier);
        const bool trouve = plan_.FichiersTrouves > 0;
        LabelBasePartielle->setVisible(!trouve);
        LabelBaseTrouvee->setVisible(trouve);
        BoutonCharger->setEnabled(trouve);
        return;
    }
    if (ModeGepChoixSource(mode_)) {
        LirePlanGep();
        return;
    }
    if (!ModeVyxChoixSource(mode_)) {
        // A mode without a known source gets an empty plan, which also clears what the list was
        // showing.
        plan_ = PlanImport();
        return;
    }
    // the product's version says whether it dates its export (the import-from date)
    EtatImportVyx& etat = ImportVyx();
    // The folder goes into the shared state first, since the version, the file list and the plan
    // below are all read without being given a folder.
    DefinirDossierImport(win::NativePath(dossier), mode_);
    LireVersionProduit(mode_ == 2 || mode_ == 5);
    DateImportVYX->hide();
    if (mode_ == 5) {
        // A new folder brings its own date into the box. On the same folder, for example after a
        // box was ticked, the date in the box is put back into the shared state, so a refresh does
        // not undo what the user typed.
        if (etat.VersionVyx13) {
            DateImportVYX->show();
            if (changement) DateImportVYX->setDate(QDateDeDateHeure(etat.DateDebutImport));
            else etat.DateDebutImport = DateHeureDeQDate(DateImportVYX->date());
            // The date can be edited only while the timetable box is ticked.
            DateImportVYX->setEnabled(CBVyx[0]->isChecked());
            CBVyx[0]->setText(TChoixSource("EcnBaseGEP1CBImportVyx2007ActualiseVS"));
        } else {
            CBVyx[0]->setText(TChoixSource("EcnBaseGEP1CBImportVyxActualiseVS"));
        }
    } else if (mode_ == 6) {
        LabelDateImportDm->setText(" " + win::ToQString(FormaterDateHeure("dd/mm/yyyy", etat.DateDebutImport)));
        LabelDateImportDm->show();
    }
    // The list of files is built first and the plan is then read from the elements it produced;
    // plan_ is a copy for display and judgement.
    ConstruireListeFichiersImport();
    plan_ = LirePlanElementsImport();
}

void TFicheBasesGEP1::LirePlanGep() {
    // The second argument is true when a base is being built and false for an import into the open
    // one.
    GepPreparerPlan(RepertoireSelectionne(), mode_ == 1);
    // new pupils alone: a folder change leaves the groups out until their option is ticked again
    if (ChoixImportGep() == kGepNouveauxEleves) {
        // The test above is an equality: with another kind of data ticked as well, the groups keep
        // their state. Unticking in code raises no click, so the option has to be applied by the
        // explicit call that follows.
        CBImportGroupesGEP->setChecked(false);
        MAJOptionImportGroupesGEP(false);
    }
    plan_ = PlanChoixDepuisGep();
}

void TFicheBasesGEP1::CBChoixTypeImportGEPClick(int tag, bool coche) {
    // Each box owns one bit. With tags 1 and 3 ticked the choice is 2 + 8 = 10; unticking tag 3
    // gives 10 & ~8 = 2.
    const uint8_t bit = uint8_t(1u << tag);
    uint8_t& choix = ChoixImportGep();
    choix = coche ? uint8_t(choix | bit) : uint8_t(choix & ~bit);
    // The groups option goes with new pupils and is hidden when they are not part of the choice.
    CBImportGroupesGEP->setVisible((choix & kGepNouveauxEleves) != 0);
    // The steps depend on the choice, so the plan is prepared again from the folder and not just
    // redrawn.
    MettreAJourLaFicheSelonRepertoireCourant();
    ActualiserListeDesFichier();
    MettreAJourEtat();
}

void TFicheBasesGEP1::MAJOptionImportGroupesGEP(bool choisi) {
    // Without new pupils in the choice the option has no effect and the plan stays as it is.
    if (!(ChoixImportGep() & kGepNouveauxEleves)) return;
    PlanGep& g = PlanImportGep();
    // The two group headings are recognised by their translated names within category 2. They must
    // therefore be named from these same keys when the plan is prepared, or the option would match
    // nothing.
    for (EtapeGep& e : g.Etapes)
        if (e.Genre == 0 && e.Categorie == 2 && (e.Nom == TraduireCle("GepRubriqueGroupes") || e.Nom == TraduireCle("GepRubriqueLiensGroupeEleves")))
            e.Present = choisi;
    plan_ = PlanChoixDepuisGep();
}

void TFicheBasesGEP1::ActualiserListeDesFichier() {
    // The height follows the number of lines, so this must be called after any change that adds,
    // removes, opens or folds lines.
    ListFichiers->setMinimumSize(ListFichiers->LargeurTotale(), ListFichiers->HauteurTotale());
    ListFichiers->update();
}

void TFicheBasesGEP1::MettreAJourEtat() {
    // The choice comes from the state that belongs to the mode, and mode 7 passes 0. The plan and
    // this choice are then judged together by JugerPlanImport.
    const uint8_t choix = mode_ == 7 ? 0 : ModeGepChoixSource(mode_) ? ChoixImportGep() : uint8_t(ImportVyx().DonneesAImporter);
    EtatChoixSource e = JugerPlanImport(plan_, mode_, choix);
    if (ModeGepChoixSource(mode_)) {
        // a chosen heading that misses a mandatory file, or whose readers are not all there, keeps
        // the import from starting
        for (const RubriquePlan& r : plan_.Rubriques)
            if (r.Choisie && ((r.Incomplete() && r.LienObligatoire()) || !GepLecteursConstruits(r.Element))) e.BoutonActif = false;
    }
    // An empty key means that the label keeps the text it had; only its visibility is then
    // updated.
    if (!e.ClePartielle.empty()) LabelBasePartielle->setText(TChoixSource(e.ClePartielle.c_str()));
    if (!e.CleTrouvee.empty()) LabelBaseTrouvee->setText(TChoixSource(e.CleTrouvee.c_str()));
    LabelBasePartielle->setVisible(e.PartielleVisible);
    LabelBaseTrouvee->setVisible(e.TrouveeVisible);
    BoutonCharger->setEnabled(e.BoutonActif);
    LabelFichiersManquants->hide();
    MettreAJourAccessibiliteModesImportVyx();
}

void TFicheBasesGEP1::MettreAJourAccessibiliteModesImportVyx() {
    // With no file found the boxes keep their present state, so the user can still change the
    // choice before picking another folder.
    if (!ModeVyxChoixSource(mode_) || plan_.Vide() || plan_.FichiersTrouves == 0) return;
    // Box 5, the teachers' absences, is left out of this list and its state is not changed here.
    for (int tag : {0, 3, 4, 1, 2}) {
        bool entrees = false, choisie = false;
        for (const RubriquePlan& r : plan_.Rubriques)
            if (r.Categorie == tag) {
                entrees = true;
                choisie = choisie || r.Choisie;
            }
        // A box is greyed only when the plan has headings of its category and none is chosen. No
        // heading at all leaves it enabled, and one chosen heading out of several is enough to
        // keep it enabled.
        CBVyx[tag]->setEnabled(!entrees || choisie);
    }
}

void TFicheBasesGEP1::CBChoixTypeImport(int tag, bool coche) {
    // The box's own bit. In mode 5, ticking the timetable adds the absences bit as well and
    // unticking it removes both, even if the absences had been ticked on their own.
    uint32_t bits = 1u << tag;
    // the timetable brings the teachers' absences with it in the timetable product's modes
    if (tag == 0 && (mode_ == 2 || mode_ == 5)) bits |= kDonneesAbsencesProfesseurs;
    uint32_t& choix = ImportVyx().DonneesAImporter;
    choix = coche ? choix | bits : choix & ~bits;
    // The choice must be stored before this call, because the plan is read again from the shared
    // state.
    MettreAJourLaFicheSelonRepertoireCourant();
    ActualiserListeDesFichier();
    MettreAJourEtat();
}

// Reverses the choice of one heading. The index is that of the displayed plan; Element leads from
// it to the entry in the shared state.
void TFicheBasesGEP1::ChoisirRubrique(size_t i) {
    RubriquePlan& r = plan_.Rubriques[i];
    if (ModeGepChoixSource(mode_)) {
        // a base is never built without its pupils
        if (mode_ == 1 && r.Nom == TraduireCle("GepRubriqueEleves")) return;
        EtapeGep& e = PlanImportGep().Etapes[r.Element];
        // Written to the source plan and then copied back. After the rebuild, r refers to a row
        // that no longer exists and must not be used.
        e.Present = !e.Present;
        plan_ = PlanChoixDepuisGep();
        ListFichiers->update();
        MettreAJourEtat();
        return;
    }
    // the module's constants are never left out
    if (mode_ == 7 && r.Nom == TraduireCle("ImpPlanModuleConstantes")) return;
    // Here the displayed plan is changed in place and the shared element is told of it, so both
    // stay equal without a new reading of the folder.
    r.Choisie = !r.Choisie;
    ChoisirElementImport(r.Element, r.Choisie);
    ListFichiers->update();
    MettreAJourEtat();
}

void TFicheBasesGEP1::SauverInfosRepertoire() {
    // Saved before an import runs, so the folder is offered again even if that import fails or is
    // given up.
    EcrireParametreSession(CleSessionModeImport(mode_), RepertoireSelectionne());
}

namespace {

// The dBase reader's error mode for the time of a build, put back on every path.
struct ModeErreurDBaseTemporaire {
    // The member is initialised before the constructor's body runs, so it holds the mode in force
    // before the change. The guard has to be a named local: a temporary would put the old mode
    // back at once.
    ModeErreurDBase Avant = ModeErreurDBaseCourant();
    explicit ModeErreurDBaseTemporaire(ModeErreurDBase m) { DefinirModeErreurDBase(m); }
    ~ModeErreurDBaseTemporaire() { DefinirModeErreurDBase(Avant); }
};

// The stores of the staged rows for the time of a run, freed on every path.
struct StockagesImportTemporaires {
    // Crees has to be tested before the run starts. The release takes place in either case, at the
    // end of the enclosing block.
    bool Crees = StockagesImportCreer();
    ~StockagesImportTemporaires() { StockagesImportLiberer(); }
};

// A build's course, teacher-absence and service steps: a new base has no old courses to prepare.
EtapesConstructionVyx EtapesConstructionCours() {
    // The steps handed to ConstruireBaseDepuisVyx as functions, which keeps the choice of course
    // creation here and not in the builder.
    EtapesConstructionVyx e;
    e.AbsencesProfesseurs = ImporterAbsencesProfesseursVyx;
    e.Cours = [] {
        // CreerCoursImportes needs a flag to report into; a construction does not use the answer,
        // so it ends with this step.
        bool annule = false;
        CreerCoursImportes(annule);
    };
    e.VolumesServices = RecalculerVolumesServices;
    return e;
}

} // namespace

void TFicheBasesGEP1::TransfererDBaseVyx2Tvl() {
    // Folder and mode are taken before the open base is closed, and the rest of the build works on
    // these copies.
    const std::string dossier = RepertoireSelectionne();
    const uint8_t mode = mode_;
    // the open base closed after the usual question; kept when the user says so
    if (BaseChargee() && !FermerBaseApresConfirmation()) return;
    CreerBaseVide();
    // Set again after the new base is created, as the readers below depend on the type of import
    // held in the shared state.
    ImportVyx().TypeImport = mode;
    // Remembered before the files are read, so a failed build still offers the same folder next
    // time.
    EcrireParametreSession(CleSessionModeImport(mode), dossier);
    bool construite = false;
    {
        // Silence and stores end with this block: the error mode is back and the staged rows are
        // freed before the base is saved or closed below.
        const ModeErreurDBaseTemporaire silence(ModeErreurDBase::Taire);
        DefinirDossierImport(win::NativePath(dossier), mode);
        LireVersionProduit(mode == kImportConstruireVyx);
        const StockagesImportTemporaires stockages;
        if (!stockages.Crees) return;
        // The result comes back through construite, which stays false unless the builder reports
        // success.
        PatienterPendantProcedure(TraduireCle(mode == kImportConstruireVyx ? "EcnBaseGEP1LectureDBase" : "EcnBaseGEP1LectureDBaseDm"),
                                  [&construite] { construite = ConstruireBaseDepuisVyx(EtapesConstructionCours()); });
    }
    if (!construite) {
        // a product's file refused at its reading (said then): the empty base made for the build goes
        FermerBase();
        ActualiserVueCourante(false, 0);
        return;
    }
    AjouterInformationBase(mode == kImportConstruireVyx ? 2 : 5, "0", double(Maintenant()));
    // Marked before the save is offered, so a user who gives no name is still left with a base
    // that counts as modified.
    FichierBaseDonnees.MarquerBaseModifiee();
    // a name given: the base saved there; none: it stays open, unnamed and modified
    EnregistrerBaseSous({});
    ActualiserVueCourante(false, 0);
}

void TFicheBasesGEP1::ImporterDonneesDBaseVyx2Tvl() {
    EtatImportVyx& imp = ImportVyx();
    // the import-from date is a day of the school year, its first day otherwise
    const CalendrierBase c = LireCalendrier();
    // With a year from 45170 to 45500, a date of 45200.6 becomes 45200, while 45100 and 45600 both
    // become 45170. The time is dropped first, so an hour on the last day does not push the date
    // out of range.
    const double jour = std::floor(imp.DateDebutImport);
    imp.DateDebutImport = jour < c.PremierJour || jour > c.DernierJour ? c.PremierJour : jour;
    SauverInfosRepertoire();
    bool annule = false;
    {
        const StockagesImportTemporaires stockages;
        // Nothing has been imported at this point, so leaving here needs no undoing.
        if (!stockages.Crees) return;
        // the driver brackets the whole run and puts the base back when it is abandoned
        PatienterPendantProcedure(TraduireCle("EcnBaseGEP1LectureDBase"), [&annule] { ImporterDonneesVyx(annule); });
    }
    // The view is refreshed whether the run went through or was abandoned; annule is not looked at
    // here.
    ActualiserVueCourante(false, 0);
}

// A construction checks its files before the open base is closed; when the run stops, the new base
// goes unwritten and the base it closed comes back.
void TFicheBasesGEP1::TransfererDBaseGEP2Tvl() {
    const std::string dossier = RepertoireSelectionne();
    // A true result stops the construction, while the open base is still in place.
    if (GepVerifierFichiers()) return;
    // the path of the base itself: the one held may name another of its files
    const std::string fermee = BaseChargee() ? AvecExtension(CheminBase, ".TVL") : std::string();
    if (BaseChargee() && !FermerBaseApresConfirmation()) return;
    CreerBaseVide();
    // The whole-construction choice is set again after the new base is created, because the run
    // and the report read it from the shared state.
    ChoixImportGep() = kGepConstruction;
    EcrireParametreSession(kSessionBaseGEP, dossier);
    // The open days are emptied for the time of the run and what they held is kept aside. It is
    // handed back right after the run, whether it failed or not, and before the half-days and
    // defaults that depend on the open days.
    const std::array<uint8_t, 7> joursDefaut = GepViderJoursOuvres();
    std::string echec = ExecuterPlanGep("EcnBaseGEP1LectureFichier");
    GepRetablirJoursOuvres(joursDefaut);
    // The absences read wait outside the base until their sequences are understood. With some left
    // unmatched, the matching screen must be validated first; closing it otherwise counts as a
    // failure of the whole construction.
    if (echec.empty() && !AbsencesGepLues().empty()) {
        if (NombreSequencesNonComprises() > 0 && EcransImportGep.MettreEnCorrespondanceSequences() != vcl::mrOk)
            echec = TraduireCle("GepCorrespondanceSequencesAbandonnee");
        else
            GepRemplacerAbsences();
    }
    // a base built without absences still gets its default sequences and reasons
    if (echec.empty()) GepCreerDefautsAbsences();
    if (echec.empty()) GepDemiJourneesDesJoursOuvres();
    // the defaults of every table follow what the files brought (the open days among them)
    if (echec.empty()) CreerEnregistrementsParDefaut();
    if (!echec.empty()) {
        // The half-built base is closed before the former one is opened. The message comes last,
        // when the window already shows the base that is back in use.
        FermerBase();
        if (!fermee.empty()) OuvrirBase(fermee, false);
        ActualiserVueCourante(false, 0);
        DireAbandonGep(echec);
        return;
    }
    // Settings are updated only when absences were really read; a construction without them keeps
    // the defaults made above.
    if (!AbsencesGepLues().empty()) AdministrationEcrans.ParametresMettreAJourApresImport();
    AjouterInformationBase(1, "0", double(Maintenant()));
    FichierBaseDonnees.MarquerBaseModifiee();
    // The report comes before the save is offered, so the user knows what was left out when
    // deciding to keep the base.
    AfficherBilanGep();
    EnregistrerBaseSous({});
    ActualiserVueCourante(false, 0);
}

// One change of the open base: under its bracket and mark, a run that stops brings every table
// back and writes nothing, no history either.
void TFicheBasesGEP1::ImporterDonneesDBaseGEP2Tvl() {
    SauverInfosRepertoire();
    if (GepVerifierFichiers()) return;
    // The choice is copied once, so the questions, the run and the history below all rely on the
    // same bits.
    const uint8_t f = ChoixImportGep();
    // the absences read replace the base's whole: the user hears how many go before anything changes
    if (f & kGepAbsences) {
        // Asked before the bracket is opened: a refusal returns with nothing to take back. No
        // question is put when there is no absence to replace.
        const uint32_t remplacees = CompterAbsencesRemplaceesGep();
        if (remplacees > 0 &&
            AfficherMessage(true, FormaterTexte(TraduireCle("GepAbsencesRemplacees_D"), {int64_t{remplacees}}), "", gmConfirmation,
                            mbOui | mbNon) != vcl::mrYes)
            return;
    }
    std::string echec;
    {
        // The bracket lasts until the end of this block, so the screens shown during the matching
        // work inside it and their changes are taken back with the rest on failure.
        const TCrochetTable crochet;
        // The mark set here is settled once on each path below: forgotten on success, returned to
        // on failure.
        MarquerCrochetBase();
        echec = ExecuterPlanGep("EcnBaseGEP1LectureFichiers");
        if (echec.empty()) {
            // the pupils the files may share with the base under other details, then those made
            // and those the files no longer hold
            if (f & (kGepNouveauxEleves | kGepMAJEleves)) GepMettreEnCorrespondanceEleves();
            if (f & kGepMAJEleves) GepConfirmerChangementsEleves();
            if (f & kGepNouveauxEleves) {
                std::vector<NouvelEleveGEP> nouveaux = GepNouveauxElevesCrees();
                // The pointer may be null, and the screen is opened only if it has something to
                // show: a pupil created, or one that the files do not hold.
                LongSet* horsGEP = GepElevesHorsGEP();
                if (horsGEP && (!nouveaux.empty() || horsGEP->Nombre != 0))
                    EcransImportGep.MettreAJourElevesApresImportGEP(std::move(nouveaux), *horsGEP);
            }
            if (f & kGepAbsences) {
                // a matching screen closed without validating leaves the base as it was
                if (NombreSequencesNonComprises() > 0 && EcransImportGep.MettreEnCorrespondanceSequences() != vcl::mrOk)
                    echec = TraduireCle("GepCorrespondanceSequencesAbandonnee");
                else
                    GepRemplacerAbsences();
            }
        }
        // Tested again because abandoning the sequence matching above may have set a reason after
        // a run that had gone through.
        if (echec.empty()) {
            // One history text per kind of data. A choice of absences and new pupils writes two
            // entries, "4" then "1", in the order of this table.
            static constexpr std::pair<uint8_t, const char*> kHistorique[] = {{kGepOrientations, "5"}, {kGepAbsences, "4"},
                                                                             {kGepNouveauxEleves, "1"}, {kGepMAJEleves, "2"},
                                                                             {kGepNouveauxProfesseurs, "6"}, {kGepMAJProfesseurs, "3"}};
            for (const auto& [bit, texte] : kHistorique)
                if (f & bit) AjouterInformationBase(1, texte, double(Maintenant()));
            if ((f & kGepAbsences) && !AbsencesGepLues().empty()) AdministrationEcrans.ParametresMettreAJourApresImport();
            // Done inside the bracket, so the default records belong to the same change as the
            // import.
            CreerEnregistrementsParDefaut();
            OublierCrochetBaseMarque();
        } else {
            RevenirAuCrochetBaseMarque();
        }
        // Reached on success and on failure, once the changes are settled and while the bracket is
        // still open.
        GepTerminerEleves();
    }
    // Outside the block, once the bracket is closed, so the view shows the final state of the
    // tables in both cases.
    ActualiserVueCourante(false, 0);
    if (!echec.empty()) {
        DireAbandonGep(echec);
        return;
    }
    // Reached only after success: a run that was taken back does not leave the base marked as
    // modified.
    FichierBaseDonnees.MarquerBaseModifiee();
    AfficherBilanGep();
}

void TFicheBasesGEP1::ImporterAbsenceTVL() {
    SauverInfosRepertoire();
    const std::string dossier = win::NativePath(RepertoireSelectionne());
    // The files of the headings the user unticked, taken from the displayed plan; the import is
    // given what to leave out, not what to read.
    const std::set<std::string> ecartes = FichiersNonChoisis(plan_);
    bool importe = false;
    // the import brackets its own changes and asks its own questions; it says why when it refuses
    PatienterPendantProcedure(TraduireCle("EcnBaseGEP1LectureDBF"), [&] { importe = ImportAbsenceExecuter(dossier, ecartes); });
    // A refused or abandoned import leaves no mark and no history entry.
    if (!importe) return;
    FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserVueCourante(false, 0);
    AjouterInformationBase(0, "3", double(Maintenant()));
}

// The movements are one change of the base (tables/viescolaire/MouvementsAbsences.h): the file is
// written back only once it is made.
void TFicheBasesGEP1::ImporterAbsenceARD() {
    SauverInfosRepertoire();
    const std::string dossier = win::NativePath(RepertoireSelectionne());
    // Filled inside the wait window and read after it. The captured reference holds because this
    // method uses the result only once the procedure has ended.
    BilanMouvementsAbsences bilan;
    PatienterPendantProcedure(TraduireCle("EcnBaseGEP1LectureDBF"), [&] { bilan = ImporterMouvementsAbsences(dossier); });
    if (bilan.Reussi) FichierBaseDonnees.MarquerBaseModifiee();
    // A plain information icon needs all three: success, the file written back and no refused
    // movement. An import that succeeds with two movements refused shows the alert icon, though
    // the base is still marked as modified.
    AfficherMessage(true, bilan.Message, "", bilan.Reussi && !bilan.ReecritureEchouee && bilan.Refuses.empty() ? gmInformation : gmAlerte,
                    mbOK);
    if (bilan.Reussi) ActualiserVueCourante(false, 0);
}

bool ExporterDonneesARD(const std::string& dossier) {
    // All contents are prepared in memory before the folder is touched, so the question about
    // existing files comes before any writing.
    const ExportARD e = PreparerExportARD();
    std::vector<FichierExportPrepare> fichiers;
    bool existe = false;
    for (const FichierTexteARD& f : e.Fichiers) {
        fichiers.push_back({f.Nom, f.Contenu});
        // One existing file is enough to ask, and the question is put once for the whole set.
        existe = existe || !FichierDuDossier(dossier, f.Nom).empty();
    }
    if (existe && AfficherMessage(true, TraduireCle("TvlExportARDConfirmationEcraserFichier"), "", gmConfirmation, mbOui | mbNon) !=
                      vcl::mrYes) {
        // A refusal is confirmed by a message and reported as false, with no file written.
        AfficherMessage(true, TraduireCle("TvlExportARDOperationAnnulee"), "", gmSimple, mbOK);
        return false;
    }
    // the five go in together or none does: the program never reads a mix of old and new idents
    const BilanExportVieScolaire b = PoserFichiersExport(dossier, fichiers);
    // On success the names that had to be corrected are listed under the confirmation, one per
    // line. On failure the text is the reason given by the writing step.
    std::string texte = b.Reussi ? TraduireCle("TvlExportARDConfirmationExportReussi") : b.Message;
    if (b.Reussi)
        for (const std::string& l : e.NomsCorriges) texte += "\r\n" + l;
    AfficherMessage(true, texte, "", b.Reussi ? gmSimple : gmAlerte, mbOK);
    return b.Reussi;
}

PlanImport ConstruireListeFichiersARD(const std::string& dossier) {
    // Builds the plan for mode 8 by hand: one required heading with one mandatory file.
    // FichiersTrouves is thus 0 or 1, which is what the dialog tests to allow the import.
    PlanImport plan;
    RubriquePlan r;
    r.Nom = TraduireCle("ImpPlanMouvementsAbsences");
    // The last of the seven category colours.
    r.Categorie = 6;
    r.Requise = true;
    ComposantPlan c;
    c.Nom = "COBA_MVT.DBF";
    c.Present = !FichierDuDossier(dossier, c.Nom).empty();
    if (c.Present) ++plan.FichiersTrouves;
    r.Obligatoires.push_back(std::move(c));
    plan.Rubriques.push_back(std::move(r));
    return plan;
}

// -------------------------------------------------------------------------------------- commands

void OuvrirChoixSourceImport(uint8_t mode, QWidget* parent) {
    ImportVyx().TypeImport = mode;
    // The former dialog is deleted here only if it was still in the register of open windows. This
    // must happen before the new one is built, because its destructor empties the shared choice
    // that the new constructor fills.
    if (FicheBasesGEP1 && DesinscrireFicheOuverte(FicheBasesGEP1)) delete FicheBasesGEP1;
    FicheBasesGEP1 = new TFicheBasesGEP1(mode, parent);
    // Becomes null if the dialog is destroyed while exec runs, for instance by what its action
    // sets off; the test below then avoids touching a dead object.
    QPointer<TFicheBasesGEP1> fiche(FicheBasesGEP1);
    fiche->exec();
    // Done before the test so that the shared type is reset whether the dialog survived or not.
    ImportVyx().TypeImport = kImportAucun;
    if (!fiche) {
        FicheBasesGEP1 = nullptr;
        return;
    }
    // The closed dialog is kept and registered with the address of the global pointer, so a later
    // opening can find it and remove it.
    InscrireFicheOuverte(fiche.data(), &FicheBasesGEP1);
}

void InitialiserChoixSourceImport() {
    // The hooks are filled at start-up with the real screens. The import code calls them through
    // the table and does not need to know which screen answers.
    EcransImportGep.AfficherBilan = [](const std::vector<LigneBilanImprimee>& lignes) { ImprimerBilanImport(lignes, "GepBilanTitre"); };
    EcransImportGep.MettreEnCorrespondanceSequences = [] { return MettreEnCorrespondanceSequences(); };
    EcransImportGep.MettreAJourElevesApresImportGEP = [](std::vector<NouvelEleveGEP> nouveaux, LongSet& horsGEP) {
        return MettreAJourElevesApresImportGEP(std::move(nouveaux), horsGEP);
    };
    // a build needs no open base: the construction assistant runs it; its way stays grey until
    // every reader of the construction's plan is built
    if (GepLecteursDuChoixConstruits(kGepConstruction))
        RegistreCoquille().AjouterCommande({"CmdConstruireBaseGEP", "ImpCmdConstruireBaseGEP", kMenuEchanges, 68, 0, -1, 0,
                                            [](int32_t) { OuvrirChoixSourceImport(1, QApplication::activeWindow()); },
                                            [] { return AdministrationEcrans.EstAdministrateurEnModification(); }});
    // The last function tells whether the command is available: an import into a base needs one to
    // be open, unlike the construction above.
    RegistreCoquille().AjouterCommande({"CmdImporterDonneesGEP", "ImpCmdImporterDonneesGEP", kMenuEchanges, 69, 0, -1, 0,
                                        [](int32_t) { OuvrirChoixSourceImport(4, QApplication::activeWindow()); },
                                        [] { return BaseChargee() && AdministrationEcrans.AutoriseImportGEP(); }});
    // the timetable products' modes are the notice's commands (imports/FicheMessageConstruireBaseVyx)
    RegistreCoquille().AjouterCommande({"CmdImporterAbsencesModule", "ImpCmdImporterAbsencesModule", kMenuEchanges, 74, 0, -1, 0,
                                        [](int32_t) { OuvrirChoixSourceImport(7, QApplication::activeWindow()); },
                                        [] { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); }});
    RegistreCoquille().AjouterCommande({"CmdExporterDonneesARD", "ImpCmdExporterDonneesARD", kMenuEchanges, 74, 0, -1, 0,
                                        [](int32_t) {
                                            // The folder dialog starts from the folder remembered
                                            // for mode 8, since both use kSessionCOBA. An empty
                                            // answer means that no folder was chosen, and nothing
                                            // is exported.
                                            const std::string d = ChoisirDossierSimple(TraduireCle("ImpCmdExporterDonneesARD"),
                                                                                       LireParametreSession(kSessionCOBA), "DossierExportARD");
                                            if (!d.empty()) ExporterDonneesARD(d);
                                        },
                                        [] { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); }});
    RegistreCoquille().AjouterCommande({"CmdImporterMouvementsARD", "ImpCmdImporterMouvementsARD", kMenuEchanges, 74, 0, -1, 0,
                                        [](int32_t) { OuvrirChoixSourceImport(8, QApplication::activeWindow()); },
                                        [] { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); }});
}

void FinaliserChoixSourceImport() {
    // An empty table drops the functions held, so no hook may be called from here on until the
    // initialisation has run again.
    EcransImportGep = EcransPourImportGep();
    ImportVyx().TypeImport = kImportAucun;
    ImportVyx().DonneesAImporter = 0;
}

} // namespace tvl
