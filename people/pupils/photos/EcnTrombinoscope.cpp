/*
 * Builds a grid of photo cells for the single class or group chosen in the resource list, and lets
 * a double click replace a photo. The docking object lends the form's title, option box and scroll
 * area to a host widget. A refresh picks the genre, sizes the scroll area, then has Remplir free
 * the old cells and create one per person. Sizing must come before filling, because rows wrap on
 * the scroll area's width. Flags shared at file level say whether the form is docked, whether the
 * option box is hidden and whether lists cover the whole year.
 */
#include "people/pupils/photos/EcnTrombinoscope.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <algorithm>
#include <set>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "foundation/LongSet.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/DonneeClasse.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "people/DonneeGroupe.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

// True lists pupils over the whole school year, false over the selected period only. The option
// box shows the inverse of this flag, which outlives the form, so FormCreate reads it again for
// each new form.
bool ListesElevesSurAnneeEntiere = true;

namespace {

// Both numbers lead to the same screen; RafraichirTrombinoscope compares the current display with
// the second one to switch from pupils to teachers.
constexpr int kAffichageTrombinoscope = 4, kAffichageTrombinoscopeProf = 9;
constexpr int kLargeurImage = 78, kHauteurImage = 100, kLargeurNom = 90, kHauteurNom = 35;
// Steps between cells, larger than the cells themselves: a name 90 wide leaves 25 free before the
// next column, and a name ending at 150 leaves 30 before the next frame, at 180.
constexpr int kPasColonne = 115, kPasRangee = 170, kMarge = 10;

// The docking object below receives the address of this flag; the code here only reads it.
bool gAncre = false;
// La case d'option reste cachée après le trombinoscope des professeurs jusqu'au prochain ancrage.
bool gOptionCachee = false;

std::string TexteEcnTrombinoscope(const char* cle) { return TraduireCle(cle); }
QString Q_EcnTrombinoscope(const std::string& t) { return win::ToQString(t); }

// Les sélections de la vue de ressources ; les listes qui ne tiennent pas encore l'état de la
// fenêtre donnent la leur.
std::vector<uint32_t> Choisis(int vue) {
    const std::vector<uint32_t>& s = SelectionRessources[vue].OrdreSelection();
    if (!s.empty()) return s;
    return vue == kVueRessourceGroupes ? GroupesSelectionnes() : ClassesSelectionnees();
}

// For the whole year, the end given by AnneeScolaire is dropped and replaced by the start plus 364
// days, so a year starting on day 1000 runs to day 1364, both ends included.
void IntervalleEcnTrombinoscope(double& debut, double& fin) {
    if (ListesElevesSurAnneeEntiere) {
        double dernier = 0;
        AnneeScolaire(debut, dernier);
        fin = debut + 364;
    } else {
        debut = AffichagePeriodes.Selection.DateDebut;
        fin = AffichagePeriodes.Selection.DateFin;
    }
}

} // namespace

// ---------------------------------------------------------------- la fiche

TFicheTrombinoscope::TFicheTrombinoscope(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheTrombinoscope");
    PanelTitreEleve = vcl::Child<TVyxPanel>(this, "PanelTitreEleve");
    PanelTitreEleve->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEleve->SetCaption("ELEVES");
    PanelTitreEleve->SetColor(vcl::clWhite);
    PanelTitreEleve->Font().SetName("Arial");
    PanelTitreEleve->Font().SetStyle(vcl::fsBold);
    CmdOptionEleves = vcl::Child<TVyxSpeedButton>(PanelTitreEleve, "CmdOptionEleves");
    CmdOptionEleves->Flat = true;
    CmdOptionEleves->GroupIndex = 1;
    CmdOptionEleves->SetAllowAllUp(true);
    CmdOptionEleves->SetHint("Classes");
    CBOptionsAffichage = vcl::Child<QCheckBox>(this, "CBOptionsAffichage");
    ScrollBoxTrombinoscope = vcl::Child<QScrollArea>(this, "ScrollBoxTrombinoscope");
    // The grid keeps the size it is given by hand, in CreerCellule and
    // RedimensionnerTrombinoscope; a resizable widget would be stretched by the scroll area
    // instead.
    ScrollBoxTrombinoscope->setWidgetResizable(false);
    ScrollBoxTrombinoscope->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget, just below, makes the scroll area its owner.
    GrilleTrombinoscope = vcl::Child<QWidget>(nullptr, "GrilleTrombinoscope");
    ScrollBoxTrombinoscope->setWidget(GrilleTrombinoscope);
    // Kept as a replaceable function so that an import can run without the dialog. A cancelled
    // dialog gives an empty string, which Importer takes as giving up.
    OpenPictureDialogPhoto = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            "Tous (*.jpg *.jpeg *.gif *.bmp);;Fichier image JPEG (*.jpg *.jpeg);;GIF Image "
                                            "(*.gif);;Bitmaps (*.bmp)")
            .toStdString();
    };
    // Connected before FormCreate, whose setChecked can therefore reach the handler; garde_ is
    // what stops it there.
    QObject::connect(CBOptionsAffichage, &QCheckBox::toggled, this, [this](bool) { CBOptionsAffichageClick(); });
    FormCreate();
}

TFicheTrombinoscope::~TFicheTrombinoscope() = default;

void TFicheTrombinoscope::FormCreate() {
    // Without this guard, setting the box would count as a click: with the flag at false,
    // setChecked(true) would emit toggled and turn the flag back to true.
    garde_ = true;
    NombreCellules = 0;
    CBOptionsAffichage->setChecked(!ListesElevesSurAnneeEntiere);
    CBOptionsAffichage->setText("Afficher uniquement les élèves présents dans la période sélectionnée");
    garde_ = false;
}

void TFicheTrombinoscope::CBOptionsAffichageClick() {
    if (garde_) return;
    if (TerminerSaisieEnCoursPourClic()) {
        // la saisie est terminée ; la case revient à l'option, inchangée
        garde_ = true;
        // Setting the box emits toggled a second time, hence the guard around it; otherwise this
        // handler would call itself.
        CBOptionsAffichage->setChecked(!ListesElevesSurAnneeEntiere);
        garde_ = false;
        return;
    }
    // The flag is inverted rather than read from the box. The two stay in step because FormCreate
    // and the refused click both set the box to the inverse of the flag.
    ListesElevesSurAnneeEntiere = !ListesElevesSurAnneeEntiere;
    RafraichirTrombinoscope();
}

void TFicheTrombinoscope::Titre(const std::string& texte, bool rouge) {
    PanelTitreEleve->Font().SetColor(rouge ? vcl::clRed : vcl::clWindowText);
    PanelTitreEleve->SetCaption(texte);
}

// Deletes the widgets of each cell and puts the next cell back at the top left. NombreCellules is
// left alone, so a caller that wants zero must set it. The image label goes with its frame, which
// is its Qt parent.
void TFicheTrombinoscope::LibererCellules() {
    for (Cellule& c : Cellules) {
        delete c.Nom;
        delete c.Cadre; // la photo avec son cadre
    }
    Cellules.clear();
    colonne_ = rangee_ = 0;
}

// Appends an empty cell at the next free place and returns its index, not a reference, since a
// later push_back can move the vector's contents. Personne stays 0 until one of the RemplirCellule
// methods sets it.
int TFicheTrombinoscope::CreerCellule() {
    Cellule c;
    c.Cadre = new TVyxPanel(GrilleTrombinoscope);
    c.Cadre->SetBevelOuter(TBevelCut::bvLowered);
    c.Image = new QLabel(c.Cadre);
    c.Nom = new QLabel(GrilleTrombinoscope);
    const int i = int(Cellules.size());
    c.Cadre->setObjectName(QStringLiteral("CadreTrombinoscope%1").arg(i));
    c.Image->setObjectName(QStringLiteral("ImageTrombinoscope%1").arg(i));
    c.Nom->setObjectName(QStringLiteral("NomTrombinoscope%1").arg(i));
    c.Image->setAlignment(Qt::AlignCenter);
    // The form receives the label's mouse events through eventFilter, so the label needs no class
    // of its own.
    c.Image->installEventFilter(this);
    // Without tracking, Qt sends move events only while a button is held, and the import tooltip
    // would not be set on a simple hover.
    c.Image->setMouseTracking(true);
    c.Nom->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.Nom->setWordWrap(true);
    // tant que sa taille n'est pas fixée, l'image a celle par défaut : 105 de large
    if (kPasColonne * colonne_ > ScrollBoxTrombinoscope->width() - 105) {
        // With a scroll area 800 wide the limit is 695: column 6 starts at 690 and stays, column 7
        // would start at 805 and wraps, which gives seven cells per row.
        ++rangee_;
        colonne_ = 0;
    }
    // Column 2 of row 1 gives a left edge of 240, a frame top of 180 and a name top of 285, 5
    // below the bottom of the frame.
    const int gauche = kPasColonne * colonne_ + kMarge;
    c.Cadre->SetBounds(gauche, kPasRangee * rangee_ + kMarge, kLargeurImage, kHauteurImage);
    c.Nom->setGeometry(gauche, kPasRangee * rangee_ + 115, kLargeurNom, kHauteurNom);
    c.Image->setGeometry(0, 0, kLargeurImage, kHauteurImage);
    ++colonne_;
    // Children added to a parent that is already visible stay hidden in Qt until they are shown
    // explicitly.
    c.Cadre->show();
    c.Image->show();
    c.Nom->show();
    Cellules.push_back(c);
    NombreCellules = int(Cellules.size());
    // la zone défilante porte toutes les rangées
    GrilleTrombinoscope->resize(std::max(ScrollBoxTrombinoscope->viewport()->width(), kPasColonne * 7),
                                kPasRangee * (rangee_ + 1) + kMarge);
    return i;
}

void TFicheTrombinoscope::MontrerImage(int i, const QImage& image) {
    Cellule& c = Cellules[size_t(i)];
    if (image.isNull()) {
        // Clearing removes any earlier photo from the label, and the frame that carries it takes
        // the caption instead.
        c.Image->clear();
        c.Cadre->SetCaption("(Vide)");
        return;
    }
    // proportionnelle et centrée : une grande photo est réduite, jamais agrandie
    QPixmap p = QPixmap::fromImage(image);
    // A 600 x 400 photo becomes 78 x 52, while a 60 x 80 one keeps its size.
    if (p.width() > kLargeurImage || p.height() > kHauteurImage)
        p = p.scaled(kLargeurImage, kHauteurImage, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    c.Cadre->SetCaption("");
    c.Image->setPixmap(p);
    c.Image->show();
}

// The name comes from the current record of the pupil table, not from the number passed in, so the
// caller must already have moved to this pupil, as Remplir does.
void TFicheTrombinoscope::RemplirCelluleEleve(int i, uint32_t eleve) {
    // une photo illisible laisse la cellule vide, comme sur la fiche d'identité
    MontrerImage(i, PhotoEleveChargerJPEG(eleve));
    std::string nom, prenom;
    FormaterNomEleveCourant(0, nom);
    FormaterNomEleveCourant(1, prenom);
    Cellule& c = Cellules[size_t(i)];
    c.Nom->setText(Q_EcnTrombinoscope(nom) + "\n" + Q_EcnTrombinoscope(prenom));
    c.Nom->setToolTip(c.Nom->text());
    // Importer later writes the new photo under this number.
    c.Personne = eleve;
}

// As for pupils, the teacher table must already stand on this teacher, because the name is read
// from the current record.
void TFicheTrombinoscope::RemplirCelluleProfesseur(int i, uint32_t professeur) {
    TFluxMemoire flux;
    LirePhotoProfesseur(professeur, flux);
    QImage image;
    // No stored photo is an ordinary case and gives an empty cell with no trace; only bytes that
    // fail to decode are logged.
    if (flux.Taille() > 0) {
        QString erreur;
        image = DecoderImage(flux.EnOctets(), &erreur);
        if (image.isNull())
            TraceurParDefaut()->TracerLigne("Photo illisible du professeur " + std::to_string(professeur) + " : " +
                                            erreur.toStdString());
    }
    MontrerImage(i, image);
    Cellule& c = Cellules[size_t(i)];
    c.Nom->setText(Q_EcnTrombinoscope(FormaterNomProfesseurCourant(true, 0)) + "\n" + Q_EcnTrombinoscope(FormaterNomProfesseurCourant(false, 1)));
    c.Nom->setToolTip(c.Nom->text());
    c.Personne = professeur;
}

// Checks the selection, moves to the class or group record for the title, then rebuilds the cells.
// Early exits fall into two kinds: a selection that is not exactly one empties the grid, whereas a
// table or record that can't be reached leaves the previous cells in place.
void TFicheTrombinoscope::Remplir(GenreTrombinoscope genre) {
    Genre = genre;
    const bool groupes = genre == GenreTrombinoscope::ElevesGroupe;
    const bool professeurs = genre == GenreTrombinoscope::ProfesseursClasse;
    if (professeurs) {
        CBOptionsAffichage->hide();
        gOptionCachee = true;
    }
    Titre(PanelTitreEleve->Caption(), false);
    const std::vector<uint32_t> choisis = Choisis(groupes ? kVueRessourceGroupes : kVueRessourceClasses);
    // Nothing selected shows a plain request to choose one; three classes selected replace it with
    // the red message asking for a single one.
    if (choisis.size() != 1) {
        Titre(TexteEcnTrombinoscope(groupes ? "EcnTrombinoscopeSelectionnezUnGroupe" : "EcnTrombinoscopeSelectionnezUneClasse"), false);
        LibererCellules();
        NombreCellules = 0;
        if (choisis.size() > 1)
            Titre(TexteEcnTrombinoscope(groupes ? "EcnTrombinoscopeSelectionnezUnSeulGroupe" : "EcnTrombinoscopeSelectionnezUneSeuleClasse"),
                  true);
        return;
    }
    TUniteTable& ur = groupes ? UniteGroupes() : UniteClasses();
    if (!ur.Table() || !UniteEleves().Table()) return;
    // Built before any move, since the calls below change the current record of both tables.
    TPositionSauvee pr(ur.Table()), pe(UniteEleves().Table());
    if (!StockageAllerAuRecord(ur.Table(), choisis.front())) return;
    const std::string nom = groupes ? GroupeCourant().Nom.Texte() : ClasseCourante().Nom.Texte();
    const char* cleTitre = groupes ? "EcnTrombinoscopeElevesDuGroupe"
                           : professeurs ? "EcnTrombinoscopeProfDeLaClasse"
                                         : "EcnTrombinoscopeElevesDeLaClasse";
    Titre(TexteEcnTrombinoscope(cleTitre) + " " + nom, false);
    // The old cells go only once the record has been reached and the title is set.
    LibererCellules();
    if (professeurs) {
        TTableStockage* tp = UniteProfesseurs().Table();
        TPositionSauvee pp(tp);
        // Teachers are asked for with both dates at 0: the period plays no part here, which is why
        // the option box is hidden for this genre.
        for (uint32_t p : PersonnesTrombinoscope(genre, choisis.front(), 0, 0)) {
            // The cell is created before the record is looked up, so a person whose record isn't
            // found still takes a place in the grid, left blank.
            const int i = CreerCellule();
            if (StockageAllerAuRecord(tp, p)) RemplirCelluleProfesseur(i, p);
        }
        return;
    }
    double debut = 0, fin = 0;
    IntervalleEcnTrombinoscope(debut, fin);
    for (uint32_t e : PersonnesTrombinoscope(genre, choisis.front(), debut, fin)) {
        const int i = CreerCellule();
        if (StockageAllerAuRecord(UniteEleves().Table(), e)) RemplirCelluleEleve(i, e);
    }
}

// An index out of range, a missing right or an abandoned dialog ends the import before anything is
// read or written.
void TFicheTrombinoscope::Importer(int i) {
    if (i < 0 || i >= int(Cellules.size()) || !AutoriseModifPhotoEleve()) return;
    const std::string fichier = OpenPictureDialogPhoto ? OpenPictureDialogPhoto() : std::string();
    if (fichier.empty()) return;
    // une image GIF ou bitmap se montre aussitôt, puis devient un JPEG
    QImage image;
    const QByteArray jpeg = PhotoJPEGDuFichier(fichier, &image);
    if (!image.isNull()) MontrerImage(i, image);
    // No JPEG could be made, so nothing is stored.
    if (jpeg.isEmpty()) return;
    TFluxMemoire flux;
    flux.Ecrire(jpeg.constData(), size_t(jpeg.size()));
    const uint32_t personne = Cellules[size_t(i)].Personne;
    // Personne is a pupil's number or a teacher's number depending on the genre of the last
    // filling, so the genre must choose the write function.
    const bool ecrit = Genre == GenreTrombinoscope::ProfesseursClasse ? EcrirePhotoProfesseur(personne, flux)
                                                                     : EcrirePhotoEleve(personne, flux);
    // After a successful write the cell shows the image decoded from the stored bytes, with the
    // losses of JPEG compression, rather than the source file.
    if (ecrit) MontrerImage(i, DecoderImage(jpeg));
}

bool TFicheTrombinoscope::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseMove) {
        for (int i = 0; i < int(Cellules.size()); ++i) {
            if (Cellules[size_t(i)].Image != o) continue;
            if (e->type() == QEvent::MouseButtonDblClick) {
                Importer(i);
                // The double click is consumed here; a mouse move only prepares the tooltip and
                // then continues to the label.
                return true;
            }
            if (AutoriseModifPhotoEleve())
                Cellules[size_t(i)].Image->setToolTip(
                    Q_EcnTrombinoscope(TexteEcnTrombinoscope("EcnTrombinoscopeImporter") + " " + TexteEcnTrombinoscope("EcnTrombinoscopeUnePhoto")));
            break;
        }
    }
    return vcl::TForm::eventFilter(o, e);
}

void TFicheTrombinoscope::PanelTitreElevePreResize() { RedimensionnerTrombinoscope(); }

// ---------------------------------------------------------------- l'ancrage

namespace {

// Le titre, la case d'option et la zone défilante passent à l'hôte ; au retour, les cellules
// partent avec leur nombre gardé, et la case d'option revient aussi : laissée à l'hôte, elle
// resterait sur les autres affichages.
TEcranAncre<TFicheTrombinoscope> ecranTrombinoscope = [] {
    using F = TFicheTrombinoscope;
    TEcranAncre<F> e(nullptr, &gAncre);
    e.PanneauxQt = {&F::PanelTitreEleve, &F::CBOptionsAffichage, &F::ScrollBoxTrombinoscope};
    e.Masquer = true;
    e.SurCreer = [](F&, QWidget*, int32_t) { gOptionCachee = false; };
    // Runs when the form gives its panels back. The cells are destroyed, but their count is
    // carried across the release.
    e.SurDetacher = [](F& f) {
        f.ScrollBoxTrombinoscope->hide();
        f.PanelTitreEleve->hide();
        const int nombre = f.NombreCellules;
        f.LibererCellules();
        f.NombreCellules = nombre;
        f.CBOptionsAffichage->hide();
    };
    e.SurRendre = [](F& f) {
        f.ScrollBoxTrombinoscope->show();
        f.PanelTitreEleve->show();
    };
    return e;
}();

} // namespace

bool TrombinoscopeAncre() { return gAncre; }
TFicheTrombinoscope* FicheTrombinoscope() { return ecranTrombinoscope.FicheAffichee(); }

// The form must be displayed first: the refresh does nothing while FicheTrombinoscope returns
// null.
void DisposerTrombinoscope(QWidget* hote) {
    ecranTrombinoscope.Afficher(hote);
    RafraichirTrombinoscope();
}

void RetirerTrombinoscope() { ecranTrombinoscope.Retirer(); }

void RafraichirTrombinoscope() {
    TFicheTrombinoscope* f = FicheTrombinoscope();
    if (!f) return;
    GenreTrombinoscope genre = GenreTrombinoscope::ElevesClasse;
    // A group selection wins over the class display number, so the teachers' genre is reachable
    // only from a class.
    if (GenreSelectionCourante() == kVueRessourceGroupes) genre = GenreTrombinoscope::ElevesGroupe;
    else if (AffichageDonneeClasse == kAffichageTrombinoscopeProf) genre = GenreTrombinoscope::ProfesseursClasse;
    // la zone défilante prend sa largeur avant que les rangées se forment
    RedimensionnerTrombinoscope();
    f->Remplir(genre);
    RedimensionnerVueCourante();
    // Sized a second time because Remplir may have hidden the option box, which moves the scroll
    // area up by 20.
    RedimensionnerTrombinoscope();
}

// Lays out the title, the option box and the scroll area inside the host. For a host of 500 x 600,
// the title is 495 wide and the scroll area starts at 44 with the option box or at 24 without it,
// with a height of 548 in both cases.
void RedimensionnerTrombinoscope() {
    TFicheTrombinoscope* f = FicheTrombinoscope();
    if (!f) return;
    QWidget* hote = f->ScrollBoxTrombinoscope->parentWidget();
    if (!hote) return;
    const int W = hote->width(), H = hote->height();
    const bool option = !gOptionCachee;
    f->CBOptionsAffichage->setVisible(option);
    const int hauteurTitre = 20, hauteurOption = 20;
    f->PanelTitreEleve->SetBounds(0, 1, W - 5, hauteurTitre);
    // The button is 20 wide at the right end of the title, and its height of 25 is capped at the
    // title's 20.
    f->CmdOptionEleves->SetBounds(std::max(0, W - 5 - 20), 0, 20, 25 > hauteurTitre ? hauteurTitre : 25);
    if (option) f->CBOptionsAffichage->setGeometry(0, 1 + hauteurTitre, W - 5, hauteurOption);
    f->ScrollBoxTrombinoscope->setGeometry(0, (option ? hauteurOption : 0) + hauteurTitre + 4, std::max(0, W - 5),
                                           std::max(0, H - 52));
    // Only the width changes here, and it never shrinks; the height depends on the number of rows
    // and belongs to CreerCellule.
    f->GrilleTrombinoscope->resize(std::max(f->ScrollBoxTrombinoscope->viewport()->width(), f->GrilleTrombinoscope->width()),
                                   f->GrilleTrombinoscope->height());
    // Publishes the space taken by the page before the resource list is laid out again. With a
    // client area 1200 wide and a host of 500, 700 remain for the list; a host wider than the
    // client area gives 0. When no layout object exists, the list is still laid out.
    if (TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale) {
        d->LargeurPageDonnees = W;
        d->HauteurPage = H - 20;
        d->LargeurRestanteListe = std::max(0, d->TailleZoneClient.Largeur - W);
    }
    if (GenreSelectionCourante() == kVueRessourceGroupes) DisposerListeGroupes();
    else DisposerListeClasses();
}

// ---------------------------------------------------------------- module

void InscrireTrombinoscope() {
    // One view serves both class displays, since the genre is worked out at each refresh and not
    // at registration.
    const TVueCoquille a =
        VueEcran(DisposerTrombinoscope, RetirerTrombinoscope, [](int32_t) { RafraichirTrombinoscope(); }, RedimensionnerTrombinoscope);
    InscrireAffichageClasse(kAffichageTrombinoscope, a);
    InscrireAffichageClasse(kAffichageTrombinoscopeProf, a);
    // la vue 3 des données d'un groupe : les élèves du groupe
    TVueCoquille g;
    g.Activer = [](QWidget* hote, int32_t) { DisposerTrombinoscope(hote); };
    g.Desactiver = RetirerTrombinoscope;
    g.Actualiser = [](int32_t) { RafraichirTrombinoscope(); };
    g.Redimensionner = RedimensionnerTrombinoscope;
    InscrireVueDonneeGroupe(kVueTrombinoscopeGroupe, g);
}

// Puts the option flags back to their starting values, so that a later registration doesn't
// inherit the user's last choice.
void FinaliserTrombinoscope() {
    ecranTrombinoscope.Finaliser();
    gOptionCachee = false;
    ListesElevesSurAnneeEntiere = true;
}

} // namespace tvl
