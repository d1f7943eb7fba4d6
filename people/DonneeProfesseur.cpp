/*
 * Runs the teachers' data screen, where a row of buttons picks the page placed in the central
 * panel. Pages registered by other folders wait in one table; RemplirPagesDonneeProfesseur copies
 * them into the displayed table and adds the list page itself. Opening the screen or clicking a
 * button leads to AfficherPageDonneeProfesseur, which activates the page, then updates the button
 * states and the notes file band. Two anchored screens hold the widgets: the whole screen, and the
 * list page that is opened as page 1 inside it. At shutdown both are withdrawn before the tables
 * are emptied.
 */
#include "people/DonneeProfesseur.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "people/FichiersNotesProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "people/TextesEcrans.h"
#include "platform/vcl/Builder.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {


namespace {

// Red is the low byte: 0x0000FFFF reads as blue 00, green FF, red FF, which is yellow, and
// 0x00FFFF00 as blue FF, green FF, red 00, which is cyan.
constexpr uint32_t kJaune = 0x0000FFFF; // $00BBGGRR
constexpr uint32_t kCyan = 0x00FFFF00;

struct DescriptionBoutonDonneeProfesseur {
    const char* Nom;
    const char* Hint;
    const char* Libelle;
};
// Indexed by page number, so the rows must follow the kPage constants. Row 0 stands for no page
// and its null pointers are not read, since buttons are built from kOrdreBoutons, which starts at
// page 1.
const DescriptionBoutonDonneeProfesseur kBoutonsDonneeProfesseur[kNombrePagesProfesseur] = {
    {nullptr, nullptr, nullptr},
    {"BtnAfficherListeProfesseurs", "EcnAffDonneeProfesseurHintListeProfesseurs", "L"},
    {"BtnAfficherListeBaseProfesseur", "EcnAffDonneeProfesseurHintListeBasesProfesseurs", "B"},
    {"BtnAfficherAutorisationProfesseur", "EcnAffDonneeProfesseurHintAutorisationProfesseurs", "P"},
    {"BtnAfficherFicheProfesseur", "EcnAffDonneeProfesseurHintFicheProfesseurs", "F"},
    {"BtnAfficherAbsence", "EcnAffDonneeProfesseurHintAbsenceProfesseurs", "A"},
    {"BtnAfficherStatAbsence", "EcnAffDonneeProfesseurHintStatAbsenceProfesseurs", "%"},
    {"BtnAfficherListeeleves", "EcnAffDonneeProfesseurHintVyxProfesseurs", "E"},
    {"BtnAfficherCahierTexte", "EcnAffDonneeClasseHintCahierTexte", "C"},
    {"BtnAfficherServiceProfesseur", "EcnAffDonneeProfesseurHintService", "S"},
};
// L'ordre des boutons à l'écran : liste, fiches, services, bases, profils, absences, statistiques,
// élèves, cahier de textes.
constexpr int kOrdreBoutons[] = {1, 4, 9, 2, 3, 5, 6, 7, 8};

TTableVues<kNombrePagesProfesseur> pages(PorteeVues::Inscrites);
// Ce que les autres dossiers inscrivent depuis leur démarrage, gardé jusqu'à ce que le chargement
// d'une base construise la table montrée.
TTableVues<kNombrePagesProfesseur> inscritesDonneeProfesseur;
// Les deux fiches entières se posent dans leur hôte ; elles en repartent sans parent.
TEcranAncre<TFicheAffichageDonneeProfesseur> ecranDonneeProfesseur = [] {
    using F = TFicheAffichageDonneeProfesseur;
    TEcranAncre<F> e = EcranFicheEntiere<F>();
    // Created hidden, so that nothing appears before SurAfficher has put a page in place.
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.hide(); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // la table n'est remplie qu'au chargement d'une base : un écran monté sans lui la remplit ici
        if (!pages.Page(kPageListeProfesseurs).Activer) RemplirPagesDonneeProfesseur();
        // Comes back to the page the table still holds as current, or to the list when that is 0.
        AfficherPageDonneeProfesseur(pages.Courante() != 0 ? pages.Courante() : kPageListeProfesseurs);
        f.show();
    };
    // Closes the pages along with the screen, so no page stays active in a hidden panel.
    e.SurRetirer = [](F& f) {
        f.hide();
        pages.FermerTout();
    };
    // Without a parent, the fiche is not destroyed with the host it leaves.
    e.SurRendre = [](F& f) { f.setParent(nullptr); };
    return e;
}();

TEcranAncre<TFicheAffichageListeProf> ecranListeProf = [] {
    using F = TFicheAffichageListeProf;
    TEcranAncre<F> e = EcranFicheEntiere<F>();
    // The teachers' view is selected into the panel first; the panel, hidden since its
    // construction, is shown only afterwards.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        SelectionnerVueRessource(kVueRessourceProfesseurs, f.PanelListeProf, 0);
        f.PanelListeProf->show();
        f.show();
    };
    e.SurRetirer = [](F&) { DeselectionnerVueRessource(); };
    e.SurRendre = [](F& f) {
        f.hide();
        f.setParent(nullptr);
    };
    return e;
}();

// Decides which buttons the current rights allow. Some pages combine conditions: an administrator
// sees page 2 even without the import right, pages 5 and 6 need both the absence right and a base
// with courses, and page 9 is kept for sessions where ProfesseurConnecte is 0. An unknown number
// gives false.
bool BoutonVisible(int page) {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    switch (page) {
    case kPageListeProfesseurs: return true;
    case kPageBasesProfesseurs: return a.EstAdministrateur() || a.AutoriseImportFichierNotes();
    case kPageAutorisationsProfesseurs: return a.AutoriseModifProfilProfesseur();
    case kPageFichesProfesseurs: return a.AutoriseAccesFicheProfesseur();
    case kPageAbsencesProfesseurs:
    case kPageStatAbsencesProfesseurs: return a.AutoriseAccesAbsenceProfesseur() && a.BaseAvecCours();
    case kPageElevesProfesseurs: return a.AutoriseAccesEmploiDuTempsProfesseur();
    case kPageCahierTexteProfesseurs: return a.AutoriseAccesCahierDeTexte();
    case kPageServicesProfesseurs: return ProfesseurConnecte == 0 && a.AutoriseAccesService();
    default: return false;
    }
}

} // namespace

bool InscrirePageDonneeProfesseur(int page, TVueCoquille ecran) {
    // Accepts pages 2 to 9: page 1 is refused because RemplirPagesDonneeProfesseur builds it. The
    // range is tested before the table is read at that index. A page counts as taken once its
    // Activer is set, so an entry without one can still be replaced.
    if (page <= kPageListeProfesseurs || page >= kNombrePagesProfesseur || inscritesDonneeProfesseur.Page(page).Activer) return false;
    // Goes into the waiting table only; the displayed table picks it up the next time it is
    // filled.
    inscritesDonneeProfesseur.Echanger(page, std::move(ecran));
    return true;
}

void DesinscrirePagesDonneeProfesseur() {
    inscritesDonneeProfesseur.Vider();
    pages.Vider();
}

void RemplirPagesDonneeProfesseur() {
    pages.Vider();
    for (int p = 1; p < kNombrePagesProfesseur; ++p) {
        // A copy, so the registered entry stays available for later fills. A page nobody
        // registered is entered too, with an empty Activer.
        TVueCoquille e = p == kPageListeProfesseurs ? TVueCoquille{} : inscritesDonneeProfesseur.Page(p);
        if (p == kPageListeProfesseurs) {
            // Setting Activer on page 1 also marks the table as filled: SurAfficher tests it to
            // know whether a fill is needed.
            e.Activer = [](QWidget* h, int32_t) { OuvrirListeProf(h); };
            e.Desactiver = FermerListeProf;
            e.Redimensionner = DisposerListeProf;
        }
        // Argument and colour are set here for every page and replace whatever the registration
        // carried.
        e.Argument = 0;
        // Page 2 gets cyan, page 9 the colour of tab 1 as the registry gives it at this moment,
        // and the others yellow.
        e.Couleur = p == kPageBasesProfesseurs ? kCyan
                    : p == kPageServicesProfesseurs ? RegistreCoquille().CouleurOnglet(1)
                                                     : kJaune;
        pages.Inscrire(p, std::move(e));
    }
}

TFicheAffichageDonneeProfesseur::TFicheAffichageDonneeProfesseur(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffichageDonneeProfesseur");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 5, 0);
    l->setSpacing(0);
    PanelBoutonsDonneeProfesseur = vcl::Child<QWidget>(this, "PanelBoutonsDonneeProfesseur");
    auto* lb = new QHBoxLayout(PanelBoutonsDonneeProfesseur);
    lb->setContentsMargins(3, 0, 0, 0);
    lb->setSpacing(3);
    lb->addStretch(1);
    // Buttons are created in screen order but stored by page number: the third one created is page
    // 9 and goes to Boutons[9]. Entry 0 stays null, which is why the loops over Boutons start at
    // 1.
    for (int p : kOrdreBoutons) {
        auto* b = new QToolButton(PanelBoutonsDonneeProfesseur);
        b->setObjectName(kBoutonsDonneeProfesseur[p].Nom);
        b->setText(kBoutonsDonneeProfesseur[p].Libelle);
        b->setToolTip(Texte(kBoutonsDonneeProfesseur[p].Hint));
        b->setCheckable(true);
        // DisposerDonneeProfesseur computes the row width from this size and the spacing of 3;
        // change them together.
        b->setFixedSize(25, 25);
        b->setProperty("tag", p);
        lb->addWidget(b);
        Boutons[p] = b;
        QObject::connect(b, &QToolButton::clicked, this, [this, p] { BtnAfficherClick(p); });
    }
    // en haut à droite, quelle que soit sa largeur fixée par la disposition
    l->addWidget(PanelBoutonsDonneeProfesseur, 0, Qt::AlignRight);
    PanelDonneeProfesseur = vcl::Child<QWidget>(this, "PanelDonneeProfesseur");
    auto* ld = new QVBoxLayout(PanelDonneeProfesseur);
    ld->setContentsMargins(0, 0, 0, 0);
    PanelBoutonsBase = vcl::Child<QWidget>(PanelDonneeProfesseur, "PanelBoutonsBase");
    auto* lbb = new QHBoxLayout(PanelBoutonsBase);
    lbb->setContentsMargins(5, 5, 5, 0);
    lbb->setSpacing(2);
    BtnImporterBase = vcl::Child<QPushButton>(PanelBoutonsBase, "BtnImporterBase")
            .Text(QString::fromUtf8("  Importer des fichiers de notes"));
    BtnImporterBase->setFixedSize(200, 25);
    BtnGenererBase =
        new QPushButton(QString::fromUtf8("Générer les fichiers de notes des professeurs sélectionnés"), PanelBoutonsBase);
    BtnGenererBase->setObjectName("BtnGenererBase");
    BtnGenererBase->setFixedSize(380, 25);
    lbb->addWidget(BtnImporterBase);
    lbb->addWidget(BtnGenererBase);
    lbb->addStretch(1);
    ld->addWidget(PanelBoutonsBase);
    PanelAffDonneeProfesseur = vcl::Child<QWidget>(PanelDonneeProfesseur, "PanelAffDonneeProfesseur");
    auto* la = new QVBoxLayout(PanelAffDonneeProfesseur);
    la->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(PanelAffDonneeProfesseur, 1);
    l->addWidget(PanelDonneeProfesseur, 1);
    QObject::connect(BtnGenererBase, &QPushButton::clicked, this, [] { GenererFichiersProfesseursSelectionnes(); });
    QObject::connect(BtnImporterBase, &QPushButton::clicked, this, [] {
        // ImportsEcrans is read at the click, so an import set up after this screen was built is
        // still used.
        ImportsEcrans.ImporterFichiersNotes();
    });
    MettreAJourBoutonsPages();
}

void TFicheAffichageDonneeProfesseur::MettreAJourBoutonsPages() {
    // Also called at each layout, so a change of rights shows up the next time the screen is
    // arranged.
    for (int p = 1; p < kNombrePagesProfesseur; ++p) Boutons[p]->setVisible(BoutonVisible(p));
}

void TFicheAffichageDonneeProfesseur::BtnAfficherClick(int page) {
    // le bouton cliqué reste enfoncé dans tous les cas ; une saisie en cours se termine et le clic
    // ne change pas de page
    if (TerminerSaisieEnCoursPourClic()) {
        // Qt has already toggled the clicked button, so the states are set again from the current
        // page: with page 1 shown and a click on 4, button 1 is checked and button 4 released.
        for (int p = 1; p < kNombrePagesProfesseur; ++p) Boutons[p]->setChecked(p == pages.Courante());
        return;
    }
    AfficherPageDonneeProfesseur(page);
}

// Both buttons belong to the list page, so this must run after the current page has changed.
// Generation can be visible yet greyed out, when the rights allow it but nothing is selected. With
// neither button offered, the whole band is hidden and its room goes to the page.
void TFicheAffichageDonneeProfesseur::MettreAJourBoutonsBase() {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    const bool liste = pages.Courante() == kPageListeProfesseurs;
    const bool generer = liste && a.AutoriseGenerationFichierNotes() && !ModeEnseignant() && a.AccesModification();
    // sans l'import des fichiers de notes, pas de bouton qui ne ferait rien
    const bool importer = liste && a.AutoriseImportFichierNotes() && ImportsEcrans.ImportFichiersNotesOffert();
    BtnGenererBase->setVisible(generer);
    BtnGenererBase->setEnabled(SelectionRessources.Courante().Nombre() > 0);
    BtnImporterBase->setVisible(importer);
    PanelBoutonsBase->setVisible(generer || importer);
}

TFicheAffichageListeProf::TFicheAffichageListeProf(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffichageListeProf");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    PanelListeProf = vcl::Child<QWidget>(this, "PanelListeProf");
    auto* lp = new QVBoxLayout(PanelListeProf);
    lp->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PanelListeProf);
    PanelListeProf->hide();
}

void AfficherPageDonneeProfesseur(int page) {
    TFicheAffichageDonneeProfesseur* ficheDonneeProfesseur = ecranDonneeProfesseur.FicheCourante();
    // The bounds also protect the tables: 0 and 10 are ignored, 1 to 9 go on.
    if (!ficheDonneeProfesseur || page <= 0 || page >= kNombrePagesProfesseur) return;
    // Comes before the button updates, because MettreAJourBoutonsBase reads the current page from
    // this table.
    pages.Afficher(page, ficheDonneeProfesseur->PanelAffDonneeProfesseur);
    for (int p = 1; p < kNombrePagesProfesseur; ++p) ficheDonneeProfesseur->Boutons[p]->setChecked(p == page);
    ficheDonneeProfesseur->MettreAJourBoutonsBase();
    AdapterTailleEcran(true);
}

void FermerPagesDonneeProfesseur() { pages.FermerTout(); }

void OuvrirDonneeProfesseur(QWidget* panel) { ecranDonneeProfesseur.Afficher(panel); }
void FermerDonneeProfesseur() { ecranDonneeProfesseur.Retirer(); }

void ActualiserDonneeProfesseur(int32_t a, int32_t, int32_t) {
    TFicheAffichageDonneeProfesseur* ficheDonneeProfesseur = ecranDonneeProfesseur.FicheAffichee();
    if (!ficheDonneeProfesseur) return;
    // Only the first argument reaches the page; the other two are ignored.
    pages.ActualiserCourante(a);
    ficheDonneeProfesseur->MettreAJourBoutonsBase();
}

void DisposerDonneeProfesseur() {
    TFicheAffichageDonneeProfesseur* ficheDonneeProfesseur = ecranDonneeProfesseur.FicheAffichee();
    if (!ficheDonneeProfesseur) return;
    // Visibility is refreshed before the count below, which depends on it.
    ficheDonneeProfesseur->MettreAJourBoutonsPages();
    int visibles = 0;
    // isVisible is also false while an ancestor is hidden, so the count holds only with the screen
    // actually shown.
    for (int p : kOrdreBoutons) visibles += ficheDonneeProfesseur->Boutons[p]->isVisible() ? 1 : 0;
    // Each visible button takes 25 pixels plus 3 of spacing, and the left margin adds 3: four
    // buttons give 115, all nine give 255.
    ficheDonneeProfesseur->PanelBoutonsDonneeProfesseur->setFixedSize(28 * visibles + 3, 25);
    pages.RedimensionnerCourante();
}

int PageDonneeProfesseurCourante() { return pages.Courante(); }
const TTableVues<kNombrePagesProfesseur>& PagesDonneeProfesseur() { return pages; }
TFicheAffichageDonneeProfesseur* FicheDonneeProfesseur() { return ecranDonneeProfesseur.FicheAffichee(); }

void OuvrirListeProf(QWidget* hote) { ecranListeProf.Afficher(hote); }
void FermerListeProf() { ecranListeProf.Retirer(); }

// La liste elle-même : la disposition de la vue courante de la fenêtre est celle de l'onglet, qui
// revient ici.
void DisposerListeProf() {
    // Skipped while the list page is not shown.
    if (ecranListeProf.Affichee()) DisposerListeProfesseurs();
}

TFicheAffichageListeProf* FicheListeProf() { return ecranListeProf.FicheAffichee(); }

void FinaliserDonneeProfesseur() {
    // Withdrawal runs SurRetirer, which closes the pages through the table, so the table is
    // emptied only after both screens are withdrawn and finalised.
    ecranDonneeProfesseur.Retirer();
    ecranListeProf.Retirer();
    ecranDonneeProfesseur.Finaliser();
    ecranListeProf.Finaliser();
    DesinscrirePagesDonneeProfesseur();
    ImportsEcrans = {};
}

} // namespace tvl
