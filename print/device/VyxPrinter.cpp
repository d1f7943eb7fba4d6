// L'imprimante du processus au-dessus de QPrinter : états (aucun, information, périphérique), bloc de
// réglages traduit dans les deux sens, documents et pages.
#include "print/device/VyxPrinter.h"

#include <QFontDatabase>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/report/Report.h"

namespace tvl {

// Drives one shared printer through QPrinter, moving between no device, a device opened for
// measuring and a device opened for a document. Printer choice, settings block and PDF path decide
// what is opened; the block is applied to each newly opened device, so changing a setting drops
// the device and the next need reopens it with the new values. Documents run from BeginDocument
// through page closes and opens to EndDocument, drawing with one painter behind the canvas.
// Without a usable default printer, a PDF sheet stands in for measuring, but a document then needs
// a file path. A PDF batch keeps device and painter alive between documents so that they all land
// in one file.
const char* const kImprimanteIncorrecte = "Imprimante s\xE9lectionn\xE9" "e incorrecte";
const char* const kImprimanteNImprimePas = "L'imprimante n'imprime pas pour l'instant";
const char* const kImpressionEnCours = "Impression en cours";
const char* const kOperationNonSupportee = "Op\xE9ration non support\xE9" "e par l'imprimante s\xE9lectionn\xE9" "e";
const char* const kIndiceImprimanteHorsLimites = "Indice imprimante hors limites";
const char* const kAucuneImprimanteParDefaut = "Aucune imprimante par d\xE9" "faut s\xE9lectionn\xE9" "e";

namespace {

// Les codes de papier que le système sait traduire en formats.
struct CodeFormat {
    int16_t code;
    QPageSize::PageSizeId id;
};
// Read in both directions: CodeDuFormat turns a Qt size into a code for the block,
// AppliquerReglages turns the code back. A4 is stored as 9, and 9 selects A4 again. Both
// directions must stay one to one.
constexpr CodeFormat kFormats[] = {
    {1, QPageSize::Letter}, {3, QPageSize::Tabloid}, {5, QPageSize::Legal}, {7, QPageSize::Executive},
    {8, QPageSize::A3},     {9, QPageSize::A4},      {11, QPageSize::A5},   {12, QPageSize::JisB4},
    {13, QPageSize::JisB5}, {27, QPageSize::EnvelopeDL}, {28, QPageSize::EnvelopeC5}, {66, QPageSize::A2},
    {70, QPageSize::A6},
};

int16_t CodeDuFormat(QPageSize::PageSizeId id) {
    for (const auto& f : kFormats)
        if (f.id == id) return f.code;
    // Code for sizes outside the table. No entry carries 256, so AppliquerReglages finds no format
    // for it and falls back on the width and length stored beside it.
    return 256;
}

// Hands out a reference to the pointer itself, so that VyxPrinter can fill it and
// LibererVyxPrinter can reset it.
TVyxPrinter*& Instance() {
    static TVyxPrinter* p = nullptr;
    return p;
}

} // namespace

std::vector<std::string> ListerImprimantesSysteme() {
    std::vector<std::string> noms;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) noms.push_back(n.toStdString());
    return noms;
}
std::string ImprimanteSystemeParDefaut() { return QPrinterInfo::defaultPrinterName().toStdString(); }
std::unique_ptr<QPrinter> OuvrirImprimanteSysteme(const std::string& nom) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(nom));
    // An unknown name gives null rather than an exception; SelectPrinter and DefinirEtat both test
    // for it.
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}
bool ImprimanteSystemeAccepte(const std::string& nom) {
    // une file arrêtée ou en erreur ne sort rien de ce qu'on lui envoie
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(nom));
    // An unknown printer counts as accepting here, because EtatImprimanteChoisie checks for
    // absence first and reports it as a separate state.
    return info.isNull() || info.state() != QPrinter::Error;
}

OperationsImprimantesSysteme SystemeImprimante;

std::unique_ptr<QPrinter> OuvrirFeuillePdf(const std::string& chemin) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setResolution(600);
    p->setFullPage(true);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageOrientation(QPageLayout::Portrait);
    // Without a path no output name is set, which suits the callers that only want to measure or
    // to read default settings.
    if (!chemin.empty()) p->setOutputFileName(vcl::AnsiToQString(chemin));
    return p;
}

namespace {

// Le bloc de réglages que décrit un périphérique : papier, orientation, copies, recto verso, assemblage.
std::unique_ptr<TBlocReglages> BlocDuPeripherique(QPrinter& p, const std::string& nom) {
    auto bloc = std::make_unique<TBlocReglages>();
    bloc->DefinirNomPeripherique(nom);
    // Only the size word is written; the driver data length at 38 stays zero from the constructor,
    // so the block describes itself as 156 + 0 bytes, the sum LoadDeviceModes computes for a
    // record.
    bloc->DefinirMot(36, TBlocReglages::kTaille);
    const QPageLayout mise = p.pageLayout();
    const QPageSize taille = mise.pageSize();
    const QSizeF mm = taille.size(QPageSize::Millimeter);
    bloc->DefinirChamps(TBlocReglages::ChampOrientation | TBlocReglages::ChampPapier | TBlocReglages::ChampLongueur |
                        TBlocReglages::ChampLargeur | TBlocReglages::ChampCopies | TBlocReglages::ChampRectoVerso |
                        TBlocReglages::ChampAssemblage);
    bloc->DefinirMot(44, mise.orientation() == QPageLayout::Portrait ? 1 : 2);
    bloc->DefinirMot(46, static_cast<uint16_t>(CodeDuFormat(taille.id())));
    // Sizes are kept in tenths of a millimetre: an A4 height of 297 mm becomes 2970. Rounding, not
    // truncating, keeps a value such as 296.97 mm from losing a tenth.
    bloc->DefinirMot(48, static_cast<uint16_t>(std::lround(mm.height() * 10)));
    bloc->DefinirMot(50, static_cast<uint16_t>(std::lround(mm.width() * 10)));
    bloc->DefinirMot(54, static_cast<uint16_t>(std::max(1, p.copyCount())));
    bloc->DefinirMot(62, p.duplex() == QPrinter::DuplexLongSide ? 2 : p.duplex() == QPrinter::DuplexShortSide ? 3 : 1);
    bloc->DefinirMot(68, p.collateCopies() ? 1 : 0);
    return bloc;
}

} // namespace

// ---- TBlocReglages ----------------------------------------------------------------------------

uint16_t TBlocReglages::Mot(size_t p) const {
    // Blocks built from stored records may be shorter than 156 bytes, so a word that doesn't fit
    // entirely reads as 0, and DefinirMot ignores the write in the same case.
    if (p + 2 > octets.size()) return 0;
    // Low byte first, whatever the machine: bytes 0x34, 0x12 read as 0x1234.
    return static_cast<uint16_t>(octets[p] | (octets[p + 1] << 8));
}
void TBlocReglages::DefinirMot(size_t p, uint16_t v) {
    if (p + 2 > octets.size()) return;
    octets[p] = static_cast<uint8_t>(v);
    octets[p + 1] = static_cast<uint8_t>(v >> 8);
}
// The 32-bit mask is split over two words; ChampFormat (0x10000) lives in the upper one, at 42.
uint32_t TBlocReglages::Champs() const { return Mot(40) | (static_cast<uint32_t>(Mot(42)) << 16); }
void TBlocReglages::DefinirChamps(uint32_t v) {
    DefinirMot(40, static_cast<uint16_t>(v));
    DefinirMot(42, static_cast<uint16_t>(v >> 16));
}
std::string TBlocReglages::Chaine(size_t p) const {
    std::string s;
    // Stops at the first zero, after 32 bytes or at the end of the block, so a field without a
    // terminator is still read within its bounds.
    for (size_t i = p; i < p + 32 && i < octets.size() && octets[i]; ++i) s += static_cast<char>(octets[i]);
    return s;
}
void TBlocReglages::DefinirChaine(size_t p, const std::string& n) {
    // Keeps at most 31 characters and fills the rest of the field with zeros, so the text stays
    // terminated and nothing of a longer previous name remains. A name of more than 31 characters
    // is cut and no longer equals the full device name.
    for (size_t i = 0; i < 32 && p + i < octets.size(); ++i) octets[p + i] = i < 31 && i < n.size() ? n[i] : 0;
}

// ---- TVyxPrinterCanvas ------------------------------------------------------------------------

void TVyxPrinterCanvas::Changing() {
    // The canvas drawing methods call this before passing the work to the base class, so a drawing
    // call before BeginDocument or after CloseDocument throws.
    if (!Printer.Printing()) throw EVyxPrinter(kImprimanteNImprimePas);
}

// ---- TVyxPrinter ------------------------------------------------------------------------------

TVyxPrinter::TVyxPrinter() = default;

TVyxPrinter::~TVyxPrinter() {
    // The document must end first: DefinirEtat refuses to go back to Aucun while printing_ is set.
    if (printing_) EndDocument();
    DefinirEtat(Etat::Aucun);
}

TVyxPrinterCanvas& TVyxPrinter::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TVyxPrinterCanvas>(*this);
    return *canvas_;
}

QPrinter* TVyxPrinter::Handle() {
    // A device opened for a document is kept as it is, so measuring during printing uses the very
    // device being printed on. In the other states one is opened for information if needed, which
    // can throw when it can't be opened.
    if (state_ != Etat::Peripherique) DefinirEtat(Etat::Information);
    return context_.get();
}

const std::vector<std::string>& TVyxPrinter::Printers() {
    // The system is asked once and the list is then reused. printers_ and devices_ are filled side
    // by side, and entry i of one must describe entry i of the other.
    if (!printers_) {
        auto liste = std::make_unique<std::vector<std::string>>();
        devices_.clear();
        for (const std::string& nom : SystemeImprimante.Lister()) {
            liste->push_back(nom);
            devices_.push_back(std::make_unique<TVyxPrinterDevice>("", nom, ""));
        }
        printers_ = std::move(liste);
    }
    return *printers_;
}

TVyxPrinterDevice& TVyxPrinter::Device(size_t i) {
    // Fills devices_ if nobody has asked for the list yet; an index beyond it makes at() throw
    // std::out_of_range.
    Printers();
    return *devices_.at(i);
}

void TVyxPrinter::VerifierPasEnImpression() const {
    if (printing_) throw EVyxPrinter(kImpressionEnCours);
}

int32_t TVyxPrinter::PrinterIndex() {
    if (printerIndex_ == -1) SetToDefaultPrinter();
    return printerIndex_;
}

void TVyxPrinter::SetPrinterIndex(int32_t index) {
    VerifierPasEnImpression();
    // -1 is accepted and means no choice: the default printer is then looked up at the first need.
    // Other values must be a position in the list.
    if (index != -1 && (index < 0 || index >= static_cast<int32_t>(Printers().size())))
        throw EVyxPrinter(kIndiceImprimanteHorsLimites);
    printerIndex_ = index;
    fonts_.reset();
    DefinirEtat(Etat::Aucun);
    if (index >= 0) {
        const TVyxPrinterDevice& d = Device(index);
        // The current settings move along to the newly chosen printer. settings_ is empty during
        // the call, so SelectPrinter sees a different block and takes it back; if there was none,
        // both are null and the new printer supplies its own.
        SelectPrinter(d.Device, d.Driver, d.Port, std::move(settings_));
    }
}

void TVyxPrinter::SetToDefaultPrinter() {
    const std::string nom = SystemeImprimante.ParDefaut();
    if (nom.empty()) throw EVyxPrinter(kAucuneImprimanteParDefaut);
    const auto& liste = Printers();
    for (size_t i = 0; i < liste.size(); ++i)
        if (devices_[i]->Device == nom) {
            const TVyxPrinterDevice& d = *devices_[i];
            // The null block discards the settings of the previous printer, so the default one
            // starts from its stored or native settings.
            SelectPrinter(d.Device, d.Driver, d.Port, nullptr);
            return;
        }
    throw EVyxPrinter(kAucuneImprimanteParDefaut);
}

// Makes a printer current and settles its settings in this order: the block given, else the one
// stored for that device, else one read from the opened device. It takes ownership of bloc, drops
// the font list and the open device, and throws while a document is printing.
void TVyxPrinter::SelectPrinter(const std::string& device, const std::string& driver, const std::string& port,
                                std::unique_ptr<TBlocReglages> bloc) {
    VerifierPasEnImpression();
    if (bloc.get() != settings_.get()) {
        settings_ = std::move(bloc);
        if (settings_) CapacitesDuBloc();
    } else {
        // Two owners of one block would delete it twice, so the parameter gives up its pointer.
        // This branch also runs when both are null, where release does nothing.
        bloc.release();  // le même bloc, déjà détenu
    }
    fonts_.reset();
    ouverte_ = false;
    DefinirEtat(Etat::Aucun);
    const auto& liste = Printers();
    int32_t trouve = -1;
    for (size_t i = 0; i < liste.size(); ++i)
        if (devices_[i]->IsSame(device, port)) {
            trouve = static_cast<int32_t>(i);
            break;
        }
    if (trouve < 0) {
        // A printer missing from the list is added instead of refused, and to both vectors, so
        // that their positions keep matching. ouverte_ then tells whether the system could open
        // it.
        printers_->push_back(device + " sur " + port);
        devices_.push_back(std::make_unique<TVyxPrinterDevice>(driver, device, port));
        trouve = static_cast<int32_t>(printers_->size()) - 1;
    }
    printerIndex_ = trouve;
    // Opened only as a trial, to learn whether the printer exists and to read its settings; it
    // closes when this method returns, and DefinirEtat opens the working device later.
    std::unique_ptr<QPrinter> essai = SystemeImprimante.Ouvrir(device);
    ouverte_ = essai != nullptr;
    // sans bloc donné, l'imprimante repart des réglages qu'une installation précédente lui gardait
    const TBlocReglages* garde = devices_[static_cast<size_t>(trouve)]->StoredSettings.get();
    // A copy, so that later changes such as SetCopies alter the current settings and not those
    // stored for the device.
    if (ouverte_ && !settings_ && garde) settings_ = std::make_unique<TBlocReglages>(garde->octets);
    if (ouverte_ && !settings_) settings_ = BlocDuPeripherique(*essai, device);
    if (settings_) CapacitesDuBloc();
}

void TVyxPrinter::SelectPrinterWithDefaults(int32_t index) {
    if (index < 0) return;
    const TVyxPrinterDevice& d = Device(index);
    SelectPrinter(d.Device, d.Driver, d.Port, nullptr);
}

// Derives the capabilities from the field mask alone. A block built by BlocDuPeripherique sets all
// three bits tested here, which gives 1 + 2 + 4 = 7.
void TVyxPrinter::CapacitesDuBloc() {
    const uint32_t champs = settings_->Champs();
    capabilities_ = 0;
    if (champs & TBlocReglages::ChampOrientation) capabilities_ |= CapOrientation;
    if (champs & TBlocReglages::ChampCopies) capabilities_ |= CapCopies;
    if (champs & TBlocReglages::ChampAssemblage) capabilities_ |= CapAssemblage;
}

void TVyxPrinter::AppliquerReglages(QPrinter& p) const {
    if (!settings_) return;
    const TBlocReglages& b = *settings_;
    const uint32_t champs = b.Champs();
    if (champs & TBlocReglages::ChampPapier) {
        const int16_t code = b.Papier();
        QPageSize taille;
        for (const auto& f : kFormats)
            if (f.code == code) taille = QPageSize(f.id);
        // Reached when the code isn't in the table, such as 256. A width of 2100 and a length of
        // 2970 give a 210 x 297 mm page; if either is zero or negative, the device keeps its own
        // size.
        if (!taille.isValid() && b.Largeur() > 0 && b.Longueur() > 0)
            taille = QPageSize(QSizeF(b.Largeur() / 10.0, b.Longueur() / 10.0), QPageSize::Millimeter);
        if (taille.isValid()) p.setPageSize(taille);
    }
    if (champs & TBlocReglages::ChampOrientation)
        p.setPageOrientation(b.Orientation() == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A copy count of zero or less is passed over, leaving the count the device already has.
    if ((champs & TBlocReglages::ChampCopies) && b.Copies() > 0) p.setCopyCount(b.Copies());
    if (champs & TBlocReglages::ChampRectoVerso)
        p.setDuplex(b.RectoVerso() == 2 ? QPrinter::DuplexLongSide
                    : b.RectoVerso() == 3 ? QPrinter::DuplexShortSide
                                          : QPrinter::DuplexNone);
    if (champs & TBlocReglages::ChampAssemblage) p.setCollateCopies(b.Assemblage() == 1);
}

// The one place that opens devices. The painter goes before the context since it draws on it, and
// state_ changes only at the end, so a failure on the way never leaves a state announcing a device
// that isn't there.
void TVyxPrinter::DefinirEtat(Etat e) {
    if (e == state_) return;
    switch (e) {
        case Etat::Aucun:
            VerifierPasEnImpression();
            if (canvas_) canvas_->End();
            painter_.reset();
            context_.reset();
            break;
        case Etat::Information:
        case Etat::Peripherique: {
            // A document device also answers information requests, so a step down to Information
            // is ignored rather than closing it.
            if (e == Etat::Information && state_ == Etat::Peripherique) return;
            if (canvas_) canvas_->End();
            painter_.reset();
            context_.reset();
            if (SurFeuillePdf()) {
                // sur papier, il faut une imprimante : l'erreur de toujours
                if (e == Etat::Peripherique && pdf_.empty()) {
                    // context_ is already gone at this point, so the state goes back to Aucun
                    // before the exception leaves.
                    state_ = Etat::Aucun;
                    throw EVyxPrinter(kAucuneImprimanteParDefaut);
                }
                // For information the path is withheld even when one is set, so that measuring
                // doesn't write to the document's file.
                context_ = OuvrirFeuillePdf(e == Etat::Peripherique ? pdf_ : std::string());
            } else {
                if (printerIndex_ == -1) SetToDefaultPrinter();
                context_ = SystemeImprimante.Ouvrir(Device(printerIndex_).Device);
            }
            if (!context_) {
                state_ = Etat::Aucun;
                throw EVyxPrinter(kImprimanteIncorrecte);
            }
            // Each opening yields a fresh QPrinter with its own defaults, so the block has to be
            // applied again every time.
            AppliquerReglages(*context_);
            // La résolution de la police du canevas ne suit pas le périphérique : l'aperçu, qui reprend
            // la police sur son image, et l'en-tête de l'établissement, qui la donne en points, comptent
            // sur celle du premier document, quel que soit le nombre de documents ouverts avant.
            break;
        }
    }
    state_ = e;
}

// A PDF path wins over everything, then an explicit printer choice excludes the sheet. With
// neither, the sheet is used when there is no default printer or when its name isn't in the cached
// list.
bool TVyxPrinter::SurFeuillePdf() {
    if (!pdf_.empty()) return true;
    if (printerIndex_ != -1) return false;
    const std::string nom = SystemeImprimante.ParDefaut();
    if (nom.empty()) return true;
    for (const std::string& n : Printers())
        if (n == nom) return false;
    return true;
}

void TVyxPrinter::DefinirFichierPdf(const std::string& chemin) {
    // le lot garde son fichier : un document qui choisirait le sien écrit quand même dans le lot
    if (lot_) return;
    VerifierPasEnImpression();
    // Setting the same path again keeps the open device; a different one closes it, so that the
    // next opening goes to the new target.
    if (chemin == pdf_) return;
    DefinirEtat(Etat::Aucun);
    pdf_ = chemin;
}

bool TVyxPrinter::ImprimanteDisponible() {
    if (lot_) return true;
    if (printerIndex_ >= 0) return true;
    const std::string sauve = pdf_;
    // The path is hidden during the test, since SurFeuillePdf would answer yes at once for a file
    // and say nothing about the printers.
    pdf_.clear();
    const bool feuille = SurFeuillePdf();
    pdf_ = sauve;
    return !feuille;
}

void TVyxPrinter::ShowPrinterProperties() {
    if (PrinterIndex() < 0) return;
    QPrinter* p = Handle();
    if (!p) return;
    QPageSetupDialog boite(p);
    // Only an accepted dialog reaches the block, and only orientation, paper code and dimensions
    // are copied back; copies, duplex and collation keep their stored values.
    if (boite.exec() != QDialog::Accepted || !settings_) return;
    TBlocReglages& b = *settings_;
    const QPageLayout mise = p->pageLayout();
    b.DefinirMot(44, mise.orientation() == QPageLayout::Portrait ? 1 : 2);
    b.DefinirMot(46, static_cast<uint16_t>(CodeDuFormat(mise.pageSize().id())));
    const QSizeF mm = mise.pageSize().size(QPageSize::Millimeter);
    b.DefinirMot(48, static_cast<uint16_t>(std::lround(mm.height() * 10)));
    b.DefinirMot(50, static_cast<uint16_t>(std::lround(mm.width() * 10)));
}

const std::vector<std::string>& TVyxPrinter::Fonts() {
    if (!fonts_) {
        DefinirEtat(Etat::Information);
        auto liste = std::make_unique<std::vector<std::string>>();
        for (const QString& f : QFontDatabase::families()) liste->push_back(f.toStdString());
        fonts_ = std::move(liste);
    }
    return *fonts_;
}

int32_t TVyxPrinter::PageWidth() {
    QPrinter* p = Handle();
    return p ? p->pageRect(QPrinter::DevicePixel).toRect().width() : 0;
}

int32_t TVyxPrinter::PageHeight() {
    QPrinter* p = Handle();
    return p ? p->pageRect(QPrinter::DevicePixel).toRect().height() : 0;
}

// Le bloc de l'imprimante choisie, l'imprimante par défaut étant prise au premier besoin.
void TVyxPrinter::BlocRequis() {
    // The sheet's settings are built only when no block exists, so changes already made through
    // SetCopies or SetOrientation survive later calls.
    if (printerIndex_ == -1 && !settings_ && SurFeuillePdf()) {
        // la feuille PDF a ses réglages, comme une imprimante
        std::unique_ptr<QPrinter> feuille = OuvrirFeuillePdf(std::string());
        settings_ = BlocDuPeripherique(*feuille, "PDF");
        CapacitesDuBloc();
    }
    if (printerIndex_ == -1 && !settings_) PrinterIndex();
    if (!settings_) throw EVyxPrinter(kOperationNonSupportee);
}

int32_t TVyxPrinter::Copies() {
    BlocRequis();
    return settings_->Copies();
}

void TVyxPrinter::SetCopies(int16_t n) {
    BlocRequis();
    VerifierPasEnImpression();
    // Closes the information device so that the next opening applies the new count; SetOrientation
    // does the same.
    DefinirEtat(Etat::Aucun);
    settings_->DefinirMot(54, static_cast<uint16_t>(n));
}

int32_t TVyxPrinter::Orientation() {
    BlocRequis();
    // Callers use 0 for portrait and 1 for landscape, while the block stores 1 and 2. Any stored
    // value other than 1, including 0, reads as landscape here.
    return settings_->Orientation() == 1 ? 0 : 1;
}

void TVyxPrinter::SetOrientation(int32_t o) {
    BlocRequis();
    VerifierPasEnImpression();
    DefinirEtat(Etat::Aucun);
    settings_->DefinirMot(44, o == 0 ? 1 : 2);
}

std::string TVyxPrinter::PaperShortName() {
    // Called for its effect: opening the device may choose the default printer and load its block,
    // which the next lines read.
    Handle();
    if (!settings_) return NomCourtPapier(0);
    const std::string format = settings_->NomFormat();
    return format.empty() ? NomCourtPapier(settings_->Papier()) : format;
}

TDescriptionPapier TVyxPrinter::PaperDescription() {
    Handle();
    TDescriptionPapier d;
    const int16_t code = settings_ ? settings_->Papier() : 0;
    d.Libelle = settings_ ? settings_->NomFormat() : std::string();
    if (d.Libelle.empty()) d.Libelle = LibellePapier(code);
    const auto [l, h] = TailleDefautPapier(code);
    // The size in the block has priority over the default for the code. Integer division drops the
    // tenths: 2159 gives 215 mm.
    d.LargeurMm = (settings_ && settings_->Largeur() > 0 ? settings_->Largeur() : l) / 10;
    d.LongueurMm = (settings_ && settings_->Longueur() > 0 ? settings_->Longueur() : h) / 10;
    if (d.Libelle.empty()) d.Libelle = std::to_string(d.LargeurMm) + " x " + std::to_string(d.LongueurMm) + " mm";
    return d;
}

// Reads variable-length records one after another and stores each with the first listed printer of
// the same name. Records for unknown printers are skipped, and a later record for the same printer
// overwrites the earlier one.
void TVyxPrinter::LoadDeviceModes(rtl::Stream& flux, int32_t count) {
    constexpr int32_t kEntete = 40;
    for (int32_t n = 0; n < count; ++n) {
        const int64_t debut = flux.Position();
        uint8_t entete[kEntete];
        if (flux.Read(entete, kEntete) < kEntete) break;
        const uint16_t taille = static_cast<uint16_t>(entete[36] | (entete[37] << 8));
        const uint16_t extra = static_cast<uint16_t>(entete[38] | (entete[39] << 8));
        const int32_t total = taille + extra;
        // Un enregistrement plus court que son propre en-tête ou coupé par la fin du flux arrête la
        // lecture : rien de ce qui suit ne peut plus être situé.
        if (total < kEntete) {
            flux.Seek(0, rtl::SeekOrigin::End);
            break;
        }
        // The header was read only to learn the length; going back lets the whole record, header
        // included, be read as one block. With sizes 156 and 100, 256 bytes are read and the
        // stream ends up exactly on the next record.
        flux.SetPosition(debut);
        std::vector<uint8_t> octets(static_cast<size_t>(total), 0);
        if (flux.Read(octets.data(), total) < total) break;
        const TBlocReglages enregistrement(std::move(octets));
        const std::string nom = enregistrement.NomPeripherique();
        const auto& liste = Printers();
        for (size_t i = 0; i < liste.size(); ++i) {
            TVyxPrinterDevice& d = *devices_[i];
            if (d.Device != nom) continue;
            // The first record for a printer creates an empty 156-byte block, and only if the
            // system can open that printer; otherwise its record is dropped.
            if (!d.StoredSettings && SystemeImprimante.Ouvrir(d.Device)) d.StoredSettings = std::make_unique<TBlocReglages>();
            if (d.StoredSettings) {
                // Le bloc gardé fixe la limite : le surplus d'un enregistrement plus long est laissé.
                auto& cible = d.StoredSettings->octets;
                // A 256-byte record fills the 156 bytes and loses the last 100; a shorter one
                // leaves the end of the block as it was.
                std::copy_n(enregistrement.octets.begin(), std::min(cible.size(), enregistrement.octets.size()), cible.begin());
            }
            break;
        }
    }
}

void TVyxPrinter::GarderReglagesImprimante(const uint8_t* reglage, size_t taille) {
    const std::vector<uint8_t> octets(reglage, reglage + taille);
    const std::string nom = TBlocReglages(octets).NomPeripherique();
    rtl::MemoryStream flux(octets);
    LoadDeviceModes(flux, 1);
    // l'imprimante déjà choisie prend aussitôt les réglages qui lui sont gardés
    if (printerIndex_ < 0 || printing_) return;
    const TVyxPrinterDevice& d = *devices_[static_cast<size_t>(printerIndex_)];
    if (d.Device != nom || !d.StoredSettings) return;
    // Passes a copy, because SelectPrinter takes ownership and the stored block must stay with the
    // device for later selections.
    SelectPrinter(d.Device, d.Driver, d.Port, std::make_unique<TBlocReglages>(d.StoredSettings->octets));
}

TEtatImprimante TVyxPrinter::EtatImprimanteChoisie(std::string& nom) {
    // nom is left untouched on this path; callers can't count on it being filled for a PDF
    // document.
    if (!pdf_.empty()) return TEtatImprimante::Prete;
    nom = printerIndex_ >= 0 ? Device(static_cast<size_t>(printerIndex_)).Device : SystemeImprimante.ParDefaut();
    if (nom.empty()) return TEtatImprimante::Prete;
    // Asks the system again instead of using Printers(), whose cached list would still show a
    // printer removed since.
    const std::vector<std::string> installees = SystemeImprimante.Lister();
    if (std::find(installees.begin(), installees.end(), nom) == installees.end()) return TEtatImprimante::Absente;
    return SystemeImprimante.Accepte(nom) ? TEtatImprimante::Prete : TEtatImprimante::Refus;
}

void TVyxPrinter::OuvrirLotPdf(const std::string& chemin) {
    VerifierPasEnImpression();
    if (lot_) FermerLotPdf();
    const std::string avant = pdf_;
    // Must come before lot_ is set, since DefinirFichierPdf ignores calls while a batch is open. A
    // batch still open was closed above, so avant holds the path from before any batch.
    DefinirFichierPdf(chemin);
    pdfAvantLot_ = avant;
    lot_ = true;
    lotEntame_ = false;
}

bool TVyxPrinter::OuvrirFichierLot() {
    // An active painter means the batch file is already open; beginning again would start another
    // document instead of continuing this one.
    if (painter_ && painter_->isActive()) return true;
    DefinirEtat(Etat::Peripherique);
    context_->setDocName(QString::fromStdString(Title));
    painter_ = std::make_unique<QPainter>();
    return painter_->begin(context_.get());
}

bool TVyxPrinter::OuvrirPageLot() {
    // Noted before the file is opened: a file just opened already has its first page, and calling
    // newPage then would leave a blank one in front.
    const bool ouvert = painter_ && painter_->isActive();
    if (!OuvrirFichierLot() || (ouvert && lotEntame_ && !context_->newPage())) return false;
    lotEntame_ = true;
    return true;
}

bool TVyxPrinter::AjouterAuLot(report::Report& rapport) {
    if (!lot_ || printing_ || !OuvrirFichierLot()) return false;
    if (canvas_) canvas_->End();
    const bool ok = rapport.AppendTo(*context_, *painter_, lotEntame_);
    // Set even when the report failed, so the next document starts on a new page rather than over
    // whatever was drawn.
    lotEntame_ = true;
    return ok;
}

bool TVyxPrinter::FermerLotPdf() {
    if (!lot_) return false;
    if (canvas_) canvas_->End();
    bool ecrit = lotEntame_ && painter_ && painter_->isActive();
    // end() is written first so that it runs whatever ecrit holds. The result is true only if the
    // batch was started, its painter was active and ending it succeeded.
    if (painter_ && painter_->isActive()) ecrit = painter_->end() && ecrit;
    painter_.reset();
    context_.reset();
    printing_ = false;
    pageOuverte_ = false;
    pageNumber_ = 0;
    state_ = Etat::Aucun;
    lot_ = false;
    lotEntame_ = false;
    // The path from before the batch comes back only after the device has been dropped, so the
    // next document opens on the right target.
    pdf_ = pdfAvantLot_;
    pdfAvantLot_.clear();
    return ecrit;
}

void TVyxPrinter::BeginDocument() {
    VerifierPasEnImpression();
    if (lot_) {
        // le document continue le fichier du lot sur une page neuve
        if (!OuvrirPageLot()) throw EVyxPrinter(kImprimanteIncorrecte);
        Canvas().Attach(painter_.get());
        printing_ = true;
        pageNumber_ = 1;
        pageOuverte_ = true;
        return;
    }
    DefinirEtat(Etat::Peripherique);
    context_->setDocName(QString::fromStdString(Title));
    painter_ = std::make_unique<QPainter>();
    painter_->begin(context_.get());
    Canvas().Attach(painter_.get());
    printing_ = true;
    // Beginning the painter already provides page 1, so newPage is called only from the second
    // page on.
    pageNumber_ = 1;
    pageOuverte_ = true;
}

void TVyxPrinter::ClosePage() {
    if (!printing_) throw EVyxPrinter(kImprimanteNImprimePas);
    // Only marks the page as closed; the device moves on in OpenPage. A caller can therefore close
    // a page and decide later whether another follows, without producing an empty last page.
    pageOuverte_ = false;
}

void TVyxPrinter::OpenPage() {
    if (!printing_) throw EVyxPrinter(kImprimanteNImprimePas);
    context_->newPage();
    ++pageNumber_;
    pageOuverte_ = true;
    Canvas().Attach(painter_.get());
}

void TVyxPrinter::NewPage() {
    ClosePage();
    OpenPage();
}

void TVyxPrinter::CloseDocument() {
    // Does nothing outside a document, unlike ClosePage and thus EndDocument, which throw.
    if (!printing_) return;
    if (canvas_) canvas_->End();
    if (lot_) {
        // le fichier reste ouvert pour le document suivant du lot
        printing_ = false;
        pageOuverte_ = false;
        pageNumber_ = 0;
        return;
    }
    // The painter is ended and destroyed while context_ still exists, since it draws on that
    // device.
    if (painter_) painter_->end();
    painter_.reset();
    printing_ = false;
    pageOuverte_ = false;
    pageNumber_ = 0;
    // Le document est parti : le prochain en ouvre un autre.
    context_.reset();
    state_ = Etat::Aucun;
}

void TVyxPrinter::EndDocument() {
    ClosePage();
    CloseDocument();
}

TVyxPrinter& VyxPrinter() {
    // Created at the first call if CreerVyxPrinter hasn't run. After LibererVyxPrinter a further
    // call builds a new object, and references kept from before are no longer valid.
    if (!Instance()) Instance() = new TVyxPrinter();
    return *Instance();
}
void CreerVyxPrinter() { VyxPrinter(); }
void LibererVyxPrinter() {
    delete Instance();
    Instance() = nullptr;
}

void PrintBitmap(QPainter& dc, uint16_t x, uint16_t y, uint16_t largeur, uint16_t hauteur, const vcl::TGraphic& image) {
    // An empty image draws nothing; any other is stretched to the given rectangle, without keeping
    // its proportions.
    if (image.Empty()) return;
    dc.drawImage(QRect(x, y, largeur, hauteur), image.Image());
}

} // namespace tvl
