#include "app/FicheGlobale.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include "basefile/ChargementBase.h"
#include "controls/CorrectionOrthographique.h"
#include "basefile/OuvertureBase.h"
#include "basefile/SauvegardesBase.h"
#include "controls/Ressources.h"
#include "foundation/ChaineUnicode.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "platform/spell/Correcteur.h"
#include "platform/windows/Folders.h"
#include "print/CoquillePourImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/dialogs/VclDlgs.h"
#include "recordstore/TachesPlanifiees.h"

namespace tvl {

namespace {

TFicheGlobale* ficheGlobale = nullptr;

QString TexteQFicheGlobale(const std::string& cle) {
    std::string t;
    TraduireCle(cle, CP_ANSI, t);
    return win::ToQString(t.empty() ? cle : t);
}

// The pictures are drawn here until the real ones come: a tick, or a few letters on a colour.
QPixmap Coche(QColor couleur) {
    QPixmap p(15, 15);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPen crayon(couleur, 2.5);
    crayon.setCapStyle(Qt::RoundCap);
    crayon.setJoinStyle(Qt::RoundJoin);
    g.setPen(crayon);
    QPainterPath trait;
    trait.moveTo(2.5, 8);
    trait.lineTo(6, 12);
    trait.lineTo(12.5, 3);
    g.drawPath(trait);
    return p;
}

QPixmap Pastille(const QString& lettres, QColor fond) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(fond);
    g.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont f = g.font();
    f.setPixelSize(lettres.size() > 1 ? 7 : 11);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, lettres);
    return p;
}

// "Info" greyed and struck through: an item that is not published.
QPixmap PastilleNonPubliee() {
    QPixmap p = Pastille(QStringLiteral("i"), QColor(0x9E, 0x9E, 0x9E));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPen trait(QColor(0xC6, 0x28, 0x28), 2);
    trait.setCapStyle(Qt::RoundCap);
    g.setPen(trait);
    g.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
    return p;
}

struct ImageNommee {
    const char* nom;
    const char* lettres;
    QRgb fond;
};
constexpr ImageNommee kPastilles[] = {
    {"TEL", "T", 0xFF2E7D32},        {"COURRIER1", "@", 0xFF1565C0}, {"FAX", "F", 0xFF5D4037}, {"MEL", "M", 0xFF00838F},
    {"RDV", "R", 0xFF6A1B9A},        {"SMS", "S", 0xFFEF6C00},       {"Trombonne", "P", 0xFF546E7A}, {"Info", "i", 0xFF1976D2},
    {"Deplier", "+", 0xFF607D8B},    {"Replier", "-", 0xFF607D8B},   {"Regle", "=", 0xFF388E3C}, {"AjouterSuivi", "+", 0xFF00897B},
    {"COENSEIGNEMENT", "Co", 0xFF8E24AA}, {"CoursMultiProfesseurs", "MP", 0xFF3949AB},
    {"EvolutionPlus", "+", 0xFF2E7D32}, {"EvolutionMoins", "-", 0xFFC62828}, {"EvolutionEgal", "=", 0xFF757575},
};

} // namespace

TFicheGlobale* FicheGlobale() { return ficheGlobale; }

std::string FichierMotsUtilisateur() { return win::ToQString(win::SettingsFolder() + "/Tavelin.dic").toStdString(); }

const std::vector<std::string>& TFicheGlobale::NomsImages() {
    static const std::vector<std::string> noms = [] {
        std::vector<std::string> n = {"Coche", "CocheGrise", "COCHEVERTE", "EvolutionAucune"};
        for (const ImageNommee& i : kPastilles) n.push_back(i.nom);
        n.push_back("InfoNonPub");
        return n;
    }();
    return noms;
}

TFicheGlobale::TFicheGlobale(QWidget* fenetre)
    : QObject(fenetre), fenetre_(fenetre), destination_(std::make_unique<TVyxCanvasDestination>()), tache_(std::make_unique<TTacheSauvegardeTavelin>()),
      cible_(std::make_unique<TSauvegardeBase>(*tache_)) {
    ficheGlobale = this;
    tache_->AjouterCible(cible_.get());
    DeclarerTacheSauvegarde(tache_.get());
    setObjectName("FicheGlobale");
    destination_->SetAvecZoom(false);
    destination_->SetZoom(90);
    CoquilleImpression.Destination = [this]() -> TVyxCanvasDestination& { return *destination_; };
    CoquilleImpression.ImageCourrier = [this] { return Image("COURRIER1").toImage(); };
    CoquilleImpression.ImageSms = [this] { return Image("SMS").toImage(); };
    CoquilleImpression.ImageCoEnseignement = [this] { return Image("COENSEIGNEMENT").toImage(); };
    CoquilleImpression.ImagePartagee = [this](const std::string& nom) { return Image(nom).toImage(); };
    ChargerCurseurs();
    images_["Coche"] = Coche(QColor(0x20, 0xA0, 0x20));
    images_["CocheGrise"] = Coche(QColor(0xA0, 0xA0, 0xA0));
    images_["COCHEVERTE"] = images_["Coche"];
    // an evolution that cannot be told: the place kept, nothing drawn
    QPixmap aucune(16, 16);
    aucune.fill(Qt::transparent);
    images_["EvolutionAucune"] = aucune;
    for (const ImageNommee& i : kPastilles) images_[i.nom] = Pastille(QString::fromUtf8(i.lettres), QColor::fromRgba(i.fond));
    images_["InfoNonPub"] = PastilleNonPubliee();
    // the web screens (month grids, meal and event entries) load the publication glyphs as resources
    for (const char* nom : {"Info", "InfoNonPub"}) {
        const QImage image = images_[nom].toImage();
        vcl::RegisterResource(nom, vcl::TResourceType::Bitmap, [image] { return image; });
    }
    // without the dictionary every word passes: the screens still work
    correcteur_ = std::make_unique<spell::TCorrecteurOrthographique>();
    correcteur_->ChargerAuBesoin("fr");
    correcteur_->ChargerMotsUtilisateur(FichierMotsUtilisateur());
    DefinirCorrecteurPartage(correcteur_.get());
}

TFicheGlobale::~TFicheGlobale() {
    if (TacheSauvegardeProgramme() == tache_.get()) DeclarerTacheSauvegarde(nullptr);
    CoquilleImpression = {};
    if (CorrecteurPartage() == correcteur_.get()) DefinirCorrecteurPartage(nullptr);
    LibererCurseurs();
    if (ficheGlobale == this) ficheGlobale = nullptr;
}

QPixmap TFicheGlobale::Image(const std::string& nom) const {
    auto it = images_.find(nom);
    return it == images_.end() ? QPixmap() : it->second;
}

QColorDialog* TFicheGlobale::DialogueCouleur() {
    if (!couleur_) {
        couleur_ = vcl::Child<QColorDialog>(fenetre_, "DialogueCouleur");
        couleur_->setOption(QColorDialog::DontUseNativeDialog);
    }
    return couleur_;
}

TParametreZipSaveDialog* TFicheGlobale::ParametreZipSaveDialog1() {
    if (!zip_) {
        zip_ = vcl::Child<TParametreZipSaveDialog>(fenetre_, "ParametreZipSaveDialog1");
        zip_->SetNombreDeParametre(4);
        zip_->PanelHautVisible = true;
        zip_->PanelMilieuVisible = true;
    }
    return zip_;
}

std::optional<std::string> TFicheGlobale::ChoisirOuverture(const std::string& titre, const std::string& dossier) {
    return Choisir(false, Dialogues.Ouverture, titre, dossier, {});
}

std::optional<std::string> TFicheGlobale::ChoisirEnregistrement(const std::string& titre, const std::string& dossier, const std::string& nom) {
    return Choisir(true, Dialogues.Enregistrement, titre, dossier, nom);
}

std::optional<std::string> TFicheGlobale::Choisir(bool enregistrer, TReglagesDialogue& reglages, const std::string& titre, const std::string& dossier,
                                                 const std::string& nom) {
    reglages.Titre = titre;
    if (!dossier.empty()) reglages.Dossier = dossier;
    if (reglages.Dossier.empty()) reglages.Dossier = win::DataFolder();
    reglages.Nom = nom;
    QFileDialog d(fenetre_, win::ToQString(titre), win::ToQString(reglages.Dossier));
    d.setObjectName(enregistrer ? "DialogueEnregistrement" : "DialogueOuverture");
    d.setOption(QFileDialog::DontUseNativeDialog);
    // the base files ask themselves before replacing a base
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtres = {TexteQFicheGlobale("FenFiltreBases") + " (*.TVL *.tvl)", TexteQFicheGlobale("FenFiltreTous") + " (*)"};
    d.setNameFilters(filtres);
    d.selectNameFilter(filtres.value(reglages.IndexFiltre, filtres.front()));
    if (!nom.empty()) d.selectFile(win::ToQString(nom));
    const bool avant = DialogueFichierOuvert;
    DialogueFichierOuvert = true;
    const bool accepte = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
    DialogueFichierOuvert = avant;
    reglages.IndexFiltre = std::max<int>(0, filtres.indexOf(d.selectedNameFilter()));
    if (!accepte) return std::nullopt;
    const QFileInfo choisi(d.selectedFiles().front());
    // a path that the program's code page cannot carry is no choice
    const std::optional<std::string> chemin = CheminDuSysteme(choisi.absoluteFilePath().toStdString());
    if (chemin) {
        reglages.Dossier = CheminDuSysteme(choisi.absolutePath().toStdString()).value_or(reglages.Dossier);
        reglages.Nom = CheminDuSysteme(choisi.fileName().toStdString()).value_or(std::string());
    }
    return chemin;
}

} // namespace tvl
