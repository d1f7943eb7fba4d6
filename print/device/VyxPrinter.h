#pragma once
// L'imprimante unique du processus pour les pages que le programme dessine lui-même (bulletins,
// relevés) : liste des imprimantes installées, imprimante choisie et son bloc de réglages (copies,
// orientation, papier, recto verso, assemblage), documents et pages ouverts explicitement (une page
// se ferme, la suivante s'ouvre plus tard), canevas dont les polices gardent la hauteur donnée, noms
// du papier, réglages mémorisés par imprimante relus du fichier ".imp", et copie d'une image.
//
// Le bloc de réglages garde la disposition des enregistrements stockés dans le fichier ".imp" : nom du
// périphérique sur 32 octets, taille en 36, taille des données du pilote en 38, masque des champs en
// 40, orientation en 44, code du papier en 46, longueur et largeur (dixièmes de millimètre) en 48 et
// 50, copies en 54, recto verso en 62, assemblage en 68, nom du format sur 32 octets en 70.
#include <QPrinter>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

namespace report {
class Report;
}

class EVyxPrinter : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// Les textes des erreurs de l'imprimante.
extern const char* const kImprimanteIncorrecte;
extern const char* const kImprimanteNImprimePas;
extern const char* const kImpressionEnCours;
extern const char* const kOperationNonSupportee;
extern const char* const kIndiceImprimanteHorsLimites;
extern const char* const kAucuneImprimanteParDefaut;

// Le système réel, valeurs par défaut du crochet ci-dessous.
std::vector<std::string> ListerImprimantesSysteme();
std::string ImprimanteSystemeParDefaut();
std::unique_ptr<QPrinter> OuvrirImprimanteSysteme(const std::string& nom);
bool ImprimanteSystemeAccepte(const std::string& nom);

// Ce que le programme demande au système d'impression ; les essais y mettent une liste inventée et
// des imprimantes qui écrivent un PDF. Une structure neuve est le système réel.
struct OperationsImprimantesSysteme {
    // Les noms des imprimantes installées, dans l'ordre du système.
    std::function<std::vector<std::string>()> Lister = ListerImprimantesSysteme;
    // Le nom de l'imprimante par défaut ; vide quand il n'y en a pas.
    std::function<std::string()> ParDefaut = ImprimanteSystemeParDefaut;
    // Un périphérique pour l'imprimante de ce nom ; nul quand elle n'existe pas.
    std::function<std::unique_ptr<QPrinter>(const std::string& nom)> Ouvrir = OuvrirImprimanteSysteme;
    // L'imprimante installée de ce nom prend les documents (sa file n'est ni arrêtée ni en erreur).
    std::function<bool(const std::string& nom)> Accepte = ImprimanteSystemeAccepte;
};
extern OperationsImprimantesSysteme SystemeImprimante;
inline void ReinitialiserSystemeImprimante() { SystemeImprimante = {}; }

// Un bloc de réglages (l'enregistrement de l'imprimante), octets tels qu'ils sont stockés.
class TBlocReglages {
public:
    static constexpr uint16_t kTaille = 156;
    enum : uint32_t {
        ChampOrientation = 0x0001, ChampPapier = 0x0002, ChampLongueur = 0x0004, ChampLargeur = 0x0008,
        ChampCopies = 0x0100, ChampRectoVerso = 0x1000, ChampAssemblage = 0x8000, ChampFormat = 0x10000
    };
    TBlocReglages() : octets(kTaille, 0) {}
    explicit TBlocReglages(std::vector<uint8_t> o) : octets(std::move(o)) {}
    std::vector<uint8_t> octets;

    std::string NomPeripherique() const { return Chaine(0); }
    void DefinirNomPeripherique(const std::string& n) { DefinirChaine(0, n); }
    std::string NomFormat() const { return Chaine(70); }
    void DefinirNomFormat(const std::string& n) { DefinirChaine(70, n); }
    uint16_t Mot(size_t p) const;
    void DefinirMot(size_t p, uint16_t v);
    uint32_t Champs() const;
    void DefinirChamps(uint32_t v);
    int16_t Orientation() const { return static_cast<int16_t>(Mot(44)); }
    int16_t Papier() const { return static_cast<int16_t>(Mot(46)); }
    int16_t Longueur() const { return static_cast<int16_t>(Mot(48)); }
    int16_t Largeur() const { return static_cast<int16_t>(Mot(50)); }
    int16_t Copies() const { return static_cast<int16_t>(Mot(54)); }
    int16_t RectoVerso() const { return static_cast<int16_t>(Mot(62)); }
    int16_t Assemblage() const { return static_cast<int16_t>(Mot(68)); }

private:
    std::string Chaine(size_t p) const;
    void DefinirChaine(size_t p, const std::string& n);
};

class TVyxPrinterDevice {
public:
    TVyxPrinterDevice(std::string driver, std::string device, std::string port)
        : Driver(std::move(driver)), Device(std::move(device)), Port(std::move(port)) {}
    // Même périphérique, et même port sauf quand celui de l'entrée est vide.
    bool IsSame(const std::string& device, const std::string& port) const {
        return Device == device && (Port.empty() || Port == port);
    }
    std::string Driver, Device, Port;
    std::unique_ptr<TBlocReglages> StoredSettings;
};

class TVyxPrinter;

// L'imprimante choisie au moment d'imprimer : prête, partie du système, ou refusant les documents.
enum class TEtatImprimante { Prete, Absente, Refus };

// Le canevas de l'imprimante : le dessin hors d'un document est refusé, et la police garde la
// hauteur qu'on lui donne (les impressions comptent en pixels de l'imprimante).
class TVyxPrinterCanvas : public vcl::TCanvas {
public:
    explicit TVyxPrinterCanvas(TVyxPrinter& p) : Printer(p) {}
    TVyxPrinter& Printer;
    // Lève "L'imprimante n'imprime pas pour l'instant" hors d'un document.
    void Changing();
    void TextOut(int x, int y, std::string_view t) { Changing(); vcl::TCanvas::TextOut(x, y, t); }
    void LineTo(int x, int y) { Changing(); vcl::TCanvas::LineTo(x, y); }
    void FillRect(const vcl::TRect& r) { Changing(); vcl::TCanvas::FillRect(r); }
    void Rectangle(const vcl::TRect& r) { Changing(); vcl::TCanvas::Rectangle(r); }
    void StretchDraw(const vcl::TRect& r, const QImage& i) { Changing(); vcl::TCanvas::StretchDraw(r, i); }
    int DrawText(std::string_view t, vcl::TRect& r, uint32_t f) { Changing(); return vcl::TCanvas::DrawText(t, r, f); }
};

struct TDescriptionPapier {
    int32_t LargeurMm = 0;
    int32_t LongueurMm = 0;
    std::string Libelle;
};

class TVyxPrinter {
public:
    enum class Etat { Aucun, Information, Peripherique };
    enum Capacite : uint8_t { CapCopies = 1, CapOrientation = 2, CapAssemblage = 4 };

    TVyxPrinter();
    ~TVyxPrinter();
    TVyxPrinter(const TVyxPrinter&) = delete;
    TVyxPrinter& operator=(const TVyxPrinter&) = delete;

    TVyxPrinterCanvas& Canvas();
    // Le périphérique Qt de l'imprimante choisie (état information au moins).
    QPrinter* Handle();
    // Les noms affichés des imprimantes ; Device(i) décrit chacune.
    const std::vector<std::string>& Printers();
    TVyxPrinterDevice& Device(size_t i);
    int32_t PrinterIndex();
    void SetPrinterIndex(int32_t index);
    void SelectPrinter(const std::string& device, const std::string& driver, const std::string& port,
                       std::unique_ptr<TBlocReglages> bloc);
    void SelectPrinterWithDefaults(int32_t index);
    void SetToDefaultPrinter();
    // Le fichier PDF que les documents écrivent à la place de l'imprimante, avec les réglages de
    // celle-ci (vide : l'imprimante choisie). Refusé pendant une impression.
    void DefinirFichierPdf(const std::string& chemin);
    const std::string& FichierPdf() const { return pdf_; }
    // Le lot d'un passage : un seul fichier PDF pour tous ses documents. Ouvert, chaque document (de
    // BeginDocument à EndDocument, ou un rapport ajouté) continue le même fichier sur une page neuve,
    // et le fichier des documents (DefinirFichierPdf) ne change pas ; FermerLotPdf le termine, vrai
    // quand des pages y sont écrites. Le fichier de l'imprimante d'avant le lot revient ensuite.
    void OuvrirLotPdf(const std::string& chemin);
    bool LotPdfOuvert() const { return lot_; }
    // Une page au moins est dessinée dans le lot.
    bool LotPdfEntame() const { return lot_ && lotEntame_; }
    // Les pages d'un rapport à la suite du lot ; faux quand le fichier ne les prend pas.
    bool AjouterAuLot(report::Report& rapport);
    bool FermerLotPdf();
    // Une imprimante du système peut recevoir un document sur papier.
    bool ImprimanteDisponible();
    // La boîte des propriétés de l'imprimante sur le bloc courant ; sa réponse n'est pas examinée.
    void ShowPrinterProperties();
    const std::vector<std::string>& Fonts();
    int32_t PageWidth();
    int32_t PageHeight();
    int32_t Copies();
    void SetCopies(int16_t n);
    int32_t Orientation();
    void SetOrientation(int32_t o);
    std::string PaperShortName();
    TDescriptionPapier PaperDescription();
    // Relit count enregistrements de réglages du flux et les garde par imprimante.
    void LoadDeviceModes(rtl::Stream& flux, int32_t count);
    // Un enregistrement de réglages d'une installation précédente, gardé pour l'imprimante installée de
    // ce nom (aucune : il est laissé) ; choisie, elle le prend aussitôt, sinon quand elle le sera.
    void GarderReglagesImprimante(const uint8_t* reglage, size_t taille);
    // L'imprimante choisie (celle par défaut tant qu'aucune ne l'est), son nom dans nom, telle que le
    // système la voit maintenant ; un document vers un fichier PDF est toujours prêt.
    TEtatImprimante EtatImprimanteChoisie(std::string& nom);
    // Le périphérique est celui de cette imprimante.
    bool EstPeripherique(const QPrinter* p) const { return p && p == context_.get(); }

    void BeginDocument();
    void ClosePage();
    void OpenPage();
    void NewPage();
    void CloseDocument();
    void EndDocument();

    std::string Title;
    bool Printing() const { return printing_; }
    int32_t PageNumber() const { return pageNumber_; }
    uint8_t Capabilities() const { return capabilities_; }
    bool PageOuverte() const { return pageOuverte_; }
    Etat EtatCourant() const { return state_; }
    const TBlocReglages* Reglages() const { return settings_.get(); }

private:
    void VerifierPasEnImpression() const;
    void BlocRequis();
    void DefinirEtat(Etat e);
    void ReglagesDuPilote();
    void AppliquerReglages(QPrinter& p) const;
    void CapacitesDuBloc();
    // Sans imprimante par défaut, ou vers un fichier PDF, le périphérique est une feuille PDF.
    bool SurFeuillePdf();

    std::unique_ptr<TVyxPrinterCanvas> canvas_;
    std::unique_ptr<std::vector<std::string>> fonts_;
    int32_t pageNumber_ = 0;
    std::unique_ptr<std::vector<std::string>> printers_;
    std::vector<std::unique_ptr<TVyxPrinterDevice>> devices_;
    int32_t printerIndex_ = -1;
    bool printing_ = false;
    bool pageOuverte_ = false;
    uint8_t capabilities_ = 0;
    Etat state_ = Etat::Aucun;
    std::unique_ptr<QPrinter> context_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TBlocReglages> settings_;
    bool ouverte_ = false;  // l'imprimante est ouverte par son nom
    std::string pdf_;
    // le lot ouvert, le fichier d'avant lui, et si une page y est déjà dessinée
    bool lot_ = false;
    bool lotEntame_ = false;
    std::string pdfAvantLot_;
    // Le fichier du lot ouvert (à sa première page), puis une page neuve pour un document.
    bool OuvrirFichierLot();
    bool OuvrirPageLot();
};

// La feuille PDF qui tient lieu d'imprimante sans imprimante installée, et pour un document
// enregistré en PDF : A4 à 600 points par pouce, sans marge non imprimable ; le fichier écrit à la
// fin du document (aucun quand le chemin est vide : la feuille ne sert qu'à mesurer).
std::unique_ptr<QPrinter> OuvrirFeuillePdf(const std::string& chemin);

// L'imprimante du processus, créée au démarrage du module et libérée à sa fin.
TVyxPrinter& VyxPrinter();
void CreerVyxPrinter();
void LibererVyxPrinter();

// Les textes du papier par code : nom court (8 "A3", 9 et 256 "A4"...) et libellé des codes 1 à 118.
std::string NomCourtPapier(int32_t code);
std::string LibellePapier(int32_t code);
// Taille par défaut du papier d'un code, en dixièmes de millimètre (largeur, longueur).
std::pair<int32_t, int32_t> TailleDefautPapier(int32_t code);

// Copie l'image sur le périphérique en (x, y, largeur, hauteur), en couleurs vraies.
void PrintBitmap(QPainter& dc, uint16_t x, uint16_t y, uint16_t largeur, uint16_t hauteur, const vcl::TGraphic& image);

} // namespace tvl
