#include "imports/exports/FicheIDNB2008.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheEnregistrerSousCommente.h"
#include "marks/examens/CommandesBrevet.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/Folders.h"
#include "platform/windows/Collation.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "results/brevet/ChoixSerieBrevet.h"
#include "tables/EtatBase.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

QString TexteIDNB(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)); }

constexpr uint32_t kGaucheIDNB = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kCentreIDNB = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr int kLargeurHautIDNB = 819;
constexpr int kHauteurHautIDNB = 190;
constexpr int kHauteurBasIDNB = 330;
constexpr int kHauteurBoutonsIDNB = 40;
constexpr int kHauteurMessageIDNB = 40;

// The folder remembered until the program ends.
std::string DossierExportNotanet;

std::string NomPrenomIDNB(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    return e ? e->Nom.Texte() + " " + e->Prenom.Texte() : std::string();
}

std::string NomSerieIDNB(uint32_t examen) {
    const std::optional<ExamenScolaire> e = LireEnregistrement<ExamenScolaire>(examen);
    return e ? e->Nom.Texte() : std::string();
}

std::string LibelleMatiereIDNB(uint32_t metaMatiere) {
    std::string texte;
    LireLibelleMetaMatiere(metaMatiere, true, texte);
    return texte;
}

// The detail line's value: the skill's level or the mark; empty when missing (drawn as a red "?").
std::string ValeurFicheIDNB(const FicheIncompleteBrevet& f) {
    if (f.Manquante) return std::string();
    if (f.LigneB2I) return CodeEvaluationB2I(f.EvaluationB2I);
    if (f.LigneA2) return CodeEvaluationA2(f.EvaluationA2);
    if (f.Note == kNoteSansValeur || f.Note == kNoteSansValeurEncore) return std::string();
    return NoteEnTexte(f.Note, true, true);
}

bool CommencePar(const std::string& texte, const std::string& debut) {
    if (debut.size() > texte.size()) return false;
    return win::CompareIgnoreCase1252(texte.substr(0, debut.size()), debut) == 0;
}

void CelluleIDNB(TVyxCustomList* liste, const vcl::TRect& r, TListVyxDrawState etat, const std::string& texte, bool gras,
                 vcl::TColor encre = vcl::clBlack, uint32_t format = kGaucheIDNB) {
    const bool choisie = etat & gdSelected;
    DessinerTexteCelluleCouleurs(liste->Canvas(), r, choisie ? vcl::clNavy : vcl::clWhite, choisie ? vcl::clWhite : encre, gras, texte,
                                 format);
}

// The marker drawn before the name of a pupil who has subjects without marks, or on a total line.
void MarqueIDNB(TVyxCustomList* liste, const vcl::TRect& r) {
    auto& c = liste->Canvas();
    const int milieu = (r.Top + r.Bottom) / 2;
    c.Brush.Color = vcl::clRed;
    c.FillRect(vcl::TRect{r.Left + 3, milieu - 3, r.Left + 9, milieu + 3});
}

} // namespace

TFicheIDNB2008::TFicheIDNB2008(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheIDNB2008");
    setWindowTitle("Export vers IDNB");
    PanelHautIDNB = new QWidget(this);
    PanelHautIDNB->setObjectName("PanelHautIDNB");
    LabelTitreIDNB = new QLabel(PanelHautIDNB);
    LabelTitreIDNB->setObjectName("LabelTitreIDNB");
    QFont gras = LabelTitreIDNB->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 2);
    LabelTitreIDNB->setFont(gras);
    GBLocalisation = new QGroupBox(QString::fromUtf8("Localisation de l'export"), PanelHautIDNB);
    GBLocalisation->setObjectName("GBLocalisation");
    LabelNomDuFichier = new QLabel(QString::fromUtf8("Nom du fichier :"), GBLocalisation);
    LabelNomDuFichier->setObjectName("LabelNomDuFichier");
    EditNomFichier = new QLineEdit(GBLocalisation);
    EditNomFichier->setObjectName("EditNomFichier");
    BoutonParcourir = new QPushButton(QString::fromUtf8("Parcourir ..."), GBLocalisation);
    BoutonParcourir->setObjectName("BoutonParcourir");
    LabelNombreFichesExportees = new QLabel(PanelHautIDNB);
    LabelNombreFichesExportees->setObjectName("LabelNombreFichesExportees");
    GBOptions = new QGroupBox(PanelHautIDNB);
    GBOptions->setObjectName("GBOptions");
    CBOption1 = new QCheckBox(GBOptions);
    CBOption1->setObjectName("CBOption1");
    CBOption2 = new QCheckBox(GBOptions);
    CBOption2->setObjectName("CBOption2");
    CBOption3 = new QCheckBox(GBOptions);
    CBOption3->setObjectName("CBOption3");

    PanelBasIDNB = new QWidget(this);
    PanelBasIDNB->setObjectName("PanelBasIDNB");
    OngletFiches = new QTabWidget(PanelBasIDNB);
    OngletFiches->setObjectName("OngletFiches");
    TabFichesIncompletes = new QWidget;
    TabFichesIncompletes->setObjectName("TabFichesIncompletes");
    TabFichesExportees = new QWidget;
    TabFichesExportees->setObjectName("TabFichesExportees");
    OngletFiches->addTab(TabFichesIncompletes, QString());
    OngletFiches->addTab(TabFichesExportees, QString());
    PanelFichesIncompletes = new QLabel(TabFichesIncompletes);
    PanelFichesIncompletes->setObjectName("PanelFichesIncompletes");
    PanelFichesExportees = new QLabel(TabFichesExportees);
    PanelFichesExportees->setObjectName("PanelFichesExportees");
    for (QLabel* p : {PanelFichesIncompletes, PanelFichesExportees}) p->setAlignment(Qt::AlignCenter);
    ListeIDNB = new TVyxStringList(PanelFichesIncompletes);
    ListeIDNB->setObjectName("ListeIDNB");

    PanelMessageIDNB = new QLabel(TexteIDNB("EcnIDNBMessageFichesRouges"), this);
    PanelMessageIDNB->setObjectName("PanelMessageIDNB");
    static_cast<QLabel*>(PanelMessageIDNB)->setWordWrap(true);
    PanelBoutons = new QWidget(this);
    PanelBoutons->setObjectName("PanelBoutons");
    CBExtraireEleves = new QCheckBox(PanelBoutons);
    CBExtraireEleves->setObjectName("CBExtraireEleves");
    BtnExporter = new QPushButton(PanelBoutons);
    BtnExporter->setObjectName("BtnExporter");
    BtnFermer = new QPushButton(PanelBoutons);
    BtnFermer->setObjectName("BtnFermer");

    // geometry of the form resource
    PanelHautIDNB->setGeometry(0, 0, kLargeurHautIDNB, kHauteurHautIDNB);
    LabelTitreIDNB->setGeometry(12, 8, 795, 24);
    GBLocalisation->setGeometry(12, 38, 795, 60);
    LabelNomDuFichier->setGeometry(10, 24, 100, 22);
    EditNomFichier->setGeometry(112, 24, 560, 22);
    BoutonParcourir->setGeometry(680, 22, 105, 26);
    LabelNombreFichesExportees->setGeometry(12, 104, 795, 20);
    GBOptions->setGeometry(12, 126, 795, 60);
    CBOption1->setGeometry(10, 18, 770, 18);
    CBOption2->setGeometry(30, 38, 750, 18);
    CBOption3->setGeometry(10, 58, 770, 18);
    OngletFiches->setGeometry(12, 0, 795, kHauteurBasIDNB - 6);
    CBExtraireEleves->setGeometry(12, 10, 420, 22);
    BtnExporter->setGeometry(kLargeurHautIDNB - 230, 6, 105, 28);
    BtnFermer->setGeometry(kLargeurHautIDNB - 117, 6, 105, 28);

    ListeIDNB->SetFixedRows(1);
    ListeIDNB->SetVyxOptions(TVyxOptions(0));
    ListeIDNB->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    ListeIDNB->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    ListeIDNB->SurParseur = [this](vcl::TObject*, const std::string& texte) { return ParseurIDNB(texte); };
    ListeIDNB->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        if (b != vcl::TMouseButton::mbLeft) return;
        const TListCoord c = ListeIDNB->CelluleSousSouris(x, y);
        if (c.Y < ListeIDNB->FixedRows()) return;
        // out of the press first: the entry and the chooser run their own loops
        QTimer::singleShot(0, this, [this, c] { CliquerLigne(c.X + 1, c.Y - ListeIDNB->FixedRows() + 1); });
    };
    ListeIDNB->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) { MouvementSouris(x, y); };

    connect(OngletFiches, &QTabWidget::currentChanged, this, [this](int onglet) {
        if (!enCreation_) OngletFichesChange(onglet);
    });
    connect(CBOption1, &QCheckBox::clicked, this, [this] { CBOptionClick(1); });
    connect(CBOption2, &QCheckBox::clicked, this, [this] { CBOptionClick(2); });
    connect(CBOption3, &QCheckBox::clicked, this, [this] { CBOptionClick(3); });
    connect(BtnExporter, &QPushButton::clicked, this, [this] { BtnExporterClick(); });
    connect(BtnFermer, &QPushButton::clicked, this, [this] { done(vcl::mrCancel); });
    connect(BoutonParcourir, &QPushButton::clicked, this, [this] {
        std::string chemin = vcl::QStringToAnsi(EditNomFichier->text());
        OuvrirEnregistrerSousCommente(1, chemin, this);
        if (FicheEnregistrerSousCommente && FicheEnregistrerSousCommente->result() == QDialog::Accepted && !chemin.empty())
            EditNomFichier->setText(vcl::AnsiToQString(chemin));
    });
    Construire();
}

TFicheIDNB2008::~TFicheIDNB2008() = default;

bool TFicheIDNB2008::Modifiable() const { return AdministrationEcrans.EstAdministrateurEnModification(); }

void TFicheIDNB2008::Construire() {
    enCreation_ = true;
    CBExtraireEleves->setVisible(true);
    CBExtraireEleves->setText(TexteIDNB("EcnNotanetExtraireEleve"));
    LongSetVider(FichesCorrigees());
    PanelMessageIDNB->setVisible(false);
    GBOptions->setTitle(TexteIDNB("EcnIDNBOptions"));
    CBOption1->setText(TexteIDNB("EcnNOTANETOptionAvecMoyenneHG"));
    CBOption2->setText(TexteIDNB("EcnNOTANETOptionSansMoyenneHG"));
    CBOption3->setText(TexteIDNB("EcnNOTANETOptionFacultatives"));
    PanelHautIDNB->resize(kLargeurHautIDNB, PanelHautIDNB->height());
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnIDNBConstructionIDNBEnCours"), ConstruireExportBrevet);
    MettreAJourResume();
    OngletFiches->setCurrentIndex(NombreFichesBrevetIncompletes() > 0 ? 0 : 1);
    const uint8_t option = OptionExportHistoireGeo();
    CBOption1->setChecked(option == 1 || option == 2);
    CBOption2->setChecked(option == 2);
    CBOption2->setEnabled(CBOption1->isChecked());
    // the options are kept with the base: only who may change it changes them
    GBOptions->setEnabled(Modifiable());
    CBOption3->setVisible(false);
    GBOptions->resize(GBOptions->width(), 60);
    PanelBasIDNB->setVisible(false);
    setWindowTitle(TexteIDNB("EcnIDNBExporterLesNotesDuBrevet"));
    LabelTitreIDNB->setText(TexteIDNB("EcnIDNBExportVersNOTANET"));
    BtnFermer->setText(TexteIDNB("TvlConstFermer"));
    BtnExporter->setText(TexteIDNB("EcnIDNBExporter"));
    MettreAJourBoutonExporter();
    construites_ = true;
    if (DossierExportNotanet.empty()) {
        const size_t barre = CheminBase.find_last_of('/');
        DossierExportNotanet = barre != std::string::npos ? CheminBase.substr(0, barre + 1) : std::string();
        if (DossierExportNotanet.empty()) DossierExportNotanet = win::ProgramFolder() + "/";
    }
    EditNomFichier->setText(vcl::AnsiToQString(DossierExportNotanet + "NOTANET.Txt"));
    AjusterHauteur();
    enCreation_ = false;
    OngletFichesChange(OngletFiches->currentIndex());
}

int TFicheIDNB2008::OngletActif() const { return OngletFiches->currentIndex(); }

namespace {
// The incomplete pupils, those completed here left out: their head rows stay listed until the
// complete tab is opened, but they are counted once, among the complete ones.
uint32_t IncompletesRestantesIDNB() {
    const uint32_t n = NombreFichesBrevetIncompletes(), corriges = FichesCorrigees().Nombre;
    return n > corriges ? n - corriges : 0;
}
} // namespace

std::string TFicheIDNB2008::TexteResume() const {
    const uint32_t c = NombreFichesBrevetCompletes(), i = IncompletesRestantesIDNB();
    if (c == 0) return TraduireCle("EcnIDNBAucuneFicheExportee");
    if (i > 0) return std::to_string(c) + " fiches brevet sur " + std::to_string(c + i) + " " + TraduireCle("EcnIDNBSerontExportees");
    return TraduireCle("EcnIDNBToutesLesFicheExportees");
}

void TFicheIDNB2008::MettreAJourResume() {
    LabelNombreFichesExportees->setText(vcl::AnsiToQString(TexteResume()));
    MettreAJourTitresOnglets();
}

void TFicheIDNB2008::MettreAJourBoutonExporter() { BtnExporter->setEnabled(NombreFichesBrevetCompletes() > 0); }

void TFicheIDNB2008::AjusterHauteur() {
    int hauteur = PanelHautIDNB->height();
    if (!PanelBasIDNB->isHidden()) hauteur += std::max(kHauteurBasIDNB, 250);
    const int message = !PanelMessageIDNB->isHidden() ? kHauteurMessageIDNB : 0;
    PanelBasIDNB->setGeometry(0, PanelHautIDNB->height(), kLargeurHautIDNB, !PanelBasIDNB->isHidden() ? kHauteurBasIDNB : 0);
    PanelMessageIDNB->setGeometry(12, hauteur, kLargeurHautIDNB - 24, message);
    hauteur += message;
    PanelBoutons->setGeometry(0, hauteur, kLargeurHautIDNB, kHauteurBoutonsIDNB);
    setFixedSize(kLargeurHautIDNB, hauteur + kHauteurBoutonsIDNB);
}

void TFicheIDNB2008::DeclarerColonnes() {
    TVyxStringList* l = ListeIDNB;
    l->SupprimerColonnes();
    const auto titre = [](const char* cle) {
        return [cle](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            DessinerTexteCelluleCouleurs(liste->Canvas(), r, liste->FixedColor(), vcl::clBlack, true, TraduireCle(cle), kCentreIDNB);
        };
    };
    if (OngletActif() == 0) {
        const auto ligne = [this](int row) -> const FicheBrevetLue* {
            const int rang = row - ListeIDNB->FixedRows();
            return rang >= 0 && size_t(rang) < incompletes_.size() ? &incompletes_[size_t(rang)] : nullptr;
        };
        l->AjouterColonne("1", 160, titre("EcnIDNBNomEtPrenom"), nullptr,
                          [ligne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const FicheBrevetLue* f = ligne(row);
                              if (!f) return;
                              const bool tete = !f->Fiche.LigneMatiere;
                              vcl::TRect t = r;
                              if (tete && f->Fiche.Manquante) t.Left += 10;
                              CelluleIDNB(liste, r, etat, "", false);
                              CelluleIDNB(liste, t, etat, tete ? NomPrenomIDNB(f->Eleve) : std::string(), true);
                              if (tete && f->Fiche.Manquante) MarqueIDNB(liste, r);
                          },
                          nullptr, "");
        l->AjouterColonne("2", 95, titre("EcnIDNBNINE"), nullptr,
                          [ligne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const FicheBrevetLue* f = ligne(row);
                              if (!f || f->Fiche.LigneMatiere) return CelluleIDNB(liste, r, etat, "", false);
                              const std::string ine = f->Fiche.Identifiant.Texte();
                              if (ine.empty()) return CelluleIDNB(liste, r, etat, TraduireCle("EcnIDNBASaisir"), true, vcl::clRed);
                              CelluleIDNB(liste, r, etat, ine, false);
                          },
                          nullptr, "");
        l->AjouterColonne("3", 80, titre("EcnIDNBNBrevet"), nullptr,
                          [ligne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const FicheBrevetLue* f = ligne(row);
                              if (!f || f->Fiche.LigneMatiere) return CelluleIDNB(liste, r, etat, "", false);
                              if (f->Fiche.Examen == 0) return CelluleIDNB(liste, r, etat, TraduireCle("EcnIDNBASaisir"), false, vcl::clRed);
                              CelluleIDNB(liste, r, etat, NomSerieIDNB(f->Fiche.Examen), true);
                          },
                          nullptr, "");
        l->AjouterColonne("4", 150, titre("EcnIDNBNMatiere"), nullptr,
                          [ligne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const FicheBrevetLue* f = ligne(row);
                              if (!f) return;
                              if (f->Fiche.LigneMatiere) return CelluleIDNB(liste, r, etat, LibelleMatiereIDNB(f->MetaMatiere), false);
                              if (f->Fiche.Manquante) return CelluleIDNB(liste, r, etat, "Disciplines sans notes", true, vcl::clRed);
                              CelluleIDNB(liste, r, etat, f->Fiche.Examen ? "Toutes" : "", true);
                          },
                          nullptr, "");
        l->AjouterColonne("5", 94, titre("EcnIDNBNNote3Eme"), nullptr,
                          [ligne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const FicheBrevetLue* f = ligne(row);
                              if (!f || !f->Fiche.LigneMatiere) return CelluleIDNB(liste, r, etat, "", false);
                              const std::string v = ValeurFicheIDNB(f->Fiche);
                              if (v.empty()) return CelluleIDNB(liste, r, etat, "?", true, vcl::clRed, kCentreIDNB);
                              CelluleIDNB(liste, r, etat, v, false, vcl::clBlack, kCentreIDNB);
                          },
                          nullptr, "");
    } else {
        const auto ligne = [this](int row) -> const LigneBrevetLue* {
            const int rang = row - ListeIDNB->FixedRows();
            return rang >= 0 && size_t(rang) < completes_.size() ? &completes_[size_t(rang)] : nullptr;
        };
        const auto encre = [](const LigneBrevetLue& l) { return l.Ligne.Manquante ? vcl::clRed : vcl::clBlack; };
        l->AjouterColonne("1", 160, titre("EcnIDNBNomEtPrenom"), nullptr,
                          [ligne, encre](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const LigneBrevetLue* l = ligne(row);
                              if (!l) return;
                              vcl::TRect t = r;
                              if (l->Ligne.Total) t.Left += 10;
                              CelluleIDNB(liste, r, etat, "", false);
                              CelluleIDNB(liste, t, etat, NomPrenomIDNB(l->Eleve), l->Ligne.Total != 0, encre(*l));
                              if (l->Ligne.Total) MarqueIDNB(liste, r);
                          },
                          nullptr, "");
        l->AjouterColonne("2", 135, titre("EcnIDNBNINE"), nullptr,
                          [ligne, encre](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const LigneBrevetLue* l = ligne(row);
                              if (l) CelluleIDNB(liste, r, etat, l->Ligne.Identifiant.Texte(), false, encre(*l));
                          },
                          nullptr, "");
        l->AjouterColonne("3", 150, titre("EcnIDNBNMatiere"), nullptr,
                          [ligne, encre](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const LigneBrevetLue* l = ligne(row);
                              if (!l) return;
                              CelluleIDNB(liste, r, etat, l->Ligne.Total ? TraduireCle("EcnIDNBTotal") : LibelleMatiereIDNB(l->Ligne.MetaMatiere),
                                          l->Ligne.Total != 0, encre(*l));
                          },
                          nullptr, "");
        l->AjouterColonne("4", 70, titre("EcnIDNBNCode"), nullptr,
                          [ligne, encre](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const LigneBrevetLue* l = ligne(row);
                              if (l) CelluleIDNB(liste, r, etat, l->Ligne.Code.Texte(), false, encre(*l), kCentreIDNB);
                          },
                          nullptr, "");
        l->AjouterColonne("5", 69, titre("EcnIDNBNNote"), nullptr,
                          [ligne, encre](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                              const LigneBrevetLue* l = ligne(row);
                              if (l) CelluleIDNB(liste, r, etat, TexteValeurLigneExportBrevet(l->Ligne), l->Ligne.Total != 0, encre(*l), kCentreIDNB);
                          },
                          nullptr, "");
    }
    l->EcrireHauteurLigne(0, 35);
}

void TFicheIDNB2008::MettreAJourTitresOnglets() {
    OngletFiches->setTabText(0, vcl::AnsiToQString(std::to_string(IncompletesRestantesIDNB()) + "  " + TraduireCle("EcnIDNBFichesIncompletes")));
    OngletFiches->setTabText(1, vcl::AnsiToQString(std::to_string(NombreFichesBrevetCompletes()) + "  " + TraduireCle("EcnIDNBFichesCompletes")));
}

void TFicheIDNB2008::ActualiserOnglets() {
    DeclarerColonnes();
    MettreAJourTitresOnglets();
    PanelBasIDNB->setVisible(true);
    AjusterHauteur();
}

void TFicheIDNB2008::ActualiserListe() {
    QLabel* panneau = OngletActif() == 0 ? PanelFichesIncompletes : PanelFichesExportees;
    ListeIDNB->setVisible(true);
    panneau->setText(TexteIDNB("EcnIDNBAucuneDonnee"));
    size_t n = 0;
    if (OngletActif() == 0) {
        incompletes_ = FichesIncompletesAffichees();
        n = incompletes_.size();
    } else {
        completes_ = LignesExportBrevetAffichees();
        n = completes_.size();
    }
    if (n == 0) ListeIDNB->setVisible(false);
    else ListeIDNB->DefinirNombreLignes(int(n), 2, 0);
    ListeIDNB->Invalidate();
}

void TFicheIDNB2008::OngletFichesChange(int onglet) {
    ListeIDNB->ViderSelection();
    PanelFichesIncompletes->clear();
    PanelFichesExportees->clear();
    QLabel* panneau = onglet == 0 ? PanelFichesIncompletes : PanelFichesExportees;
    ListeIDNB->setParent(panneau);
    panneau->setGeometry(0, 0, OngletFiches->width() - 6, OngletFiches->height() - 30);
    ListeIDNB->setGeometry(panneau->rect());
    if (onglet == 0) {
        if (NombreFichesBrevetIncompletes() > 0) {
            ActualiserOnglets();
            ActualiserListe();
        } else {
            incompletes_.clear();
            ListeIDNB->setVisible(false);
            panneau->setText(TexteIDNB("EcnIDNBPasDeFichesVides"));
        }
    } else {
        SupprimerFichesCorrigees();
        MettreAJourBoutonExporter();
        if (NombreFichesBrevetCompletes() > 0) {
            construites_ = true;
            ActualiserOnglets();
            ActualiserListe();
        } else {
            ListeIDNB->setVisible(false);
            panneau->setText(TexteIDNB("EcnIDNBExportablesVide"));
        }
    }
    ListeIDNB->show();
    if (onglet == 0 ? incompletes_.empty() : completes_.empty()) ListeIDNB->setVisible(false);
}

void TFicheIDNB2008::CliquerLigne(int colonne, int rang) {
    if (OngletActif() == 0) {
        if (rang < 1 || size_t(rang) > incompletes_.size()) return;
        const FicheBrevetLue f = incompletes_[size_t(rang - 1)];
        if (f.Fiche.LigneMatiere) return;
        if (colonne == 2 && f.Fiche.Identifiant.Longueur == 0 && Modifiable()) return SaisirINE(f, rang);
        if (colonne == 3 && f.Fiche.Examen == 0 && Modifiable()) return ChoisirSerie(f);
        if (!f.Fiche.Manquante) return;
        BasculerDetailFicheIncomplete(f.Numero);
        ActualiserListe();
        return;
    }
    if (rang < 1 || size_t(rang) > completes_.size()) return;
    const LigneBrevetLue l = completes_[size_t(rang - 1)];
    if (!l.Ligne.Total) return;
    ListeIDNB->ViderSelection();
    BasculerDetailFicheExportee(l.Numero);
    ActualiserListe();
    // the pupil's total line selected again, wherever it went
    for (size_t i = 0; i < completes_.size(); ++i)
        if (completes_[i].Ligne.Total && completes_[i].Ligne.Identifiant.Texte() == l.Ligne.Identifiant.Texte()) {
            ListeIDNB->SelectionnerLigne(int(i) + 1);
            break;
        }
    ListeIDNB->Invalidate();
}

void TFicheIDNB2008::SaisirINE(const FicheBrevetLue& ligne, int rang) {
    TypeToucheDeValidation touche = tvRetour;
    std::string texte;
    if (!SaisirDansCelluleListe(*ListeIDNB, TTypeDonnee::tdChaine, 1, rang + ListeIDNB->FixedRows() - 1, 13, true, true, nullptr,
                                touche, texte))
        return;
    texte = texte.substr(0, 13);
    if (texte.empty() || !ModifierNumeroNationalEleveParHandle(ligne.Eleve, texte)) return;
    RecalculerFicheApresIdentifiant(ligne.Numero, texte);
    ActualiserListe();
    MettreAJourResume();
}

void TFicheIDNB2008::ChoisirSerie(const FicheBrevetLue& ligne) {
    uint32_t serie = 0;
    if (!SelectionnerSerieBrevet(serie) || serie == 0) return;
    AffecterSerieBrevetEleves({ligne.Eleve}, serie);
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(ligne.Eleve);
    if (!e || e->ExamenScolaire != serie) return;
    RecalculerFicheApresSerie(ligne.Numero, serie);
    ActualiserListe();
    MettreAJourResume();
}

void TFicheIDNB2008::CBOptionClick(int tag) {
    if (enCreation_) return;
    switch (tag) {
    case 1:
        if (CBOption1->isChecked()) {
            FixerOptionExportHistoireGeo(1);
            CBOption2->setEnabled(true);
        } else {
            FixerOptionExportHistoireGeo(0);
            CBOption2->setChecked(false);
            CBOption2->setEnabled(false);
        }
        break;
    case 2: FixerOptionExportHistoireGeo(CBOption2->isChecked() ? 2 : 1); break;
    case 3: FixerOptionExportOptionsQuatrieme(CBOption3->isChecked() ? 1 : 0); break;
    default: return;
    }
    ListeIDNB->ViderSelection();
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnIDNBConstructionIDNBEnCours"), ConstruireExportBrevet);
    LongSetVider(FichesCorrigees());
    MettreAJourBoutonExporter();
    MettreAJourResume();
    ActualiserOnglets();
    ActualiserListe();
}

void TFicheIDNB2008::BtnExporterClick() {
    if (!construites_) {
        ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnIDNBConstructionIDNBEnCours"), ConstruireExportBrevet);
        construites_ = true;
    }
    if (NombreFichesBrevetCompletes() == 0) {
        AfficherMessage(true, TraduireCle("EcnIDNBExportVide"), "", gmInformation, mbOK);
        return;
    }
    const uint32_t n = NombreFichesBrevetExclues();
    if (n != 0) {
        const std::string question = (n == 1 ? TraduireCle("EcnIDNBUneFicheBrevetIncomplete1")
                                             : std::to_string(n) + " " + TraduireCle("EcnIDNBDesFichesBrevetsIncompletes")) +
                                     "\r\n" + TraduireCle("EcnIDNBContinuerExportIDNB");
        if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    }
    const std::string nom = vcl::QStringToAnsi(EditNomFichier->text());
    const size_t barre = nom.find_last_of('/');
    if (barre != std::string::npos) DossierExportNotanet = nom.substr(0, barre + 1);
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnIDNBEcritureDuFichierEnCours"), [&] { ExporterBrevetVersFichier(nom); });
    done(vcl::mrOk);
}

int TFicheIDNB2008::ParseurIDNB(const std::string& texte) {
    if (OngletActif() == 0 || completes_.empty()) return -1;
    for (size_t i = 0; i < completes_.size(); ++i) {
        const LigneBrevetLue& l = completes_[i];
        if (!l.Ligne.Total || l.Ligne.Identifiant.Longueur == 0) continue;
        const std::optional<Eleve> e = LireEnregistrement<Eleve>(l.Eleve);
        if (e && e->ExamenScolaire != 0 && CommencePar(e->Nom.Texte(), texte)) return int(i) + 1;
    }
    return int(completes_.size());
}

void TFicheIDNB2008::MouvementSouris(int x, int y) {
    const TListCoord c = ListeIDNB->CelluleSousSouris(x, y);
    const int rang = c.Y - ListeIDNB->FixedRows();
    bool main = false;
    if (rang >= 0) {
        if (OngletActif() == 0 && size_t(rang) < incompletes_.size())
            main = !incompletes_[size_t(rang)].Fiche.LigneMatiere && incompletes_[size_t(rang)].Fiche.Manquante;
        else if (OngletActif() == 1 && size_t(rang) < completes_.size())
            main = completes_[size_t(rang)].Ligne.Total != 0;
    }
    ListeIDNB->Client()->setCursor(main ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFicheIDNB2008::done(int r) {
    if (CBExtraireEleves->isChecked()) {
        TTableauIndices eleves;
        for (const FicheBrevetLue& f : FichesIncompletesAffichees())
            if (!f.Fiche.LigneMatiere && f.Eleve != 0) eleves.AjouterEnFin(f.Eleve);
        ElevesExtraireTableau(eleves);
    }
    LignesExportBrevetLiberer();
    FichesIncompletesLiberer();
    LongSetVider(FichesCorrigees());
    incompletes_.clear();
    completes_.clear();
    QDialog::done(r);
}

bool OuvrirExportNotanet() {
    const std::vector<uint32_t> classes = ClassesDeTroisieme();
    const std::string suite = "\r\n" + TraduireCle("EcnNOTANETAucunDonneeAExporter");
    if (classes.empty()) {
        AfficherMessage(true, TraduireCle("EcnNOTANETAucuneClasseDeTroisiemeDansLaBase") + suite, "", gmInformation, mbOK);
        return false;
    }
    const double debut = PremiereDateAnneeRelations();
    const bool eleves = std::any_of(classes.begin(), classes.end(), [&](uint32_t c) { return CompterElevesDeClasse(c, debut, debut + 364) > 0; });
    if (!eleves) {
        AfficherMessage(true, TraduireCle("EcnNOTANETAucunEleveDeTroisiemeDansLaBase") + suite, "", gmInformation, mbOK);
        return false;
    }
    TFicheIDNB2008 fiche(QApplication::activeWindow());
    fiche.exec();
    return true;
}

void InitialiserFicheIDNB2008() {
    DossierExportNotanet.clear();
    ImportsEcrans.ExportNotanetOffert = [] { return true; };
    ImportsEcrans.OuvrirExportNotanet = [] { return OuvrirExportNotanet(); };
}

void FinaliserFicheIDNB2008() {
    const ImportsPourEcrans d;
    ImportsEcrans.ExportNotanetOffert = d.ExportNotanetOffert;
    ImportsEcrans.OuvrirExportNotanet = d.OuvrirExportNotanet;
}

} // namespace tvl
