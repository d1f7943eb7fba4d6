#pragma once
// The non-visual components that read a flat text file (or the clipboard's text) and write a text or
// dBase file column by column for the import and export assistants. They know nothing of the school
// data: the owner declares the columns and reacts to the events; a run never throws to its owner and
// ends with a result code. The events get the component, whose position in its source stands for
// the stream of the run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "imports/texte/ListeDonneesImportExport.h"

namespace tvl {

struct TColonneImportExport {
    int32_t Numero = 0;
    std::string Nom;  // at most 255 characters
    int32_t TypeValeur = 256;
    int32_t Largeur = 0;
    int32_t Donnee = 0;
    TTraitementColonne Traitement = nullptr;
};

// Result of the last run.
enum TErreurImportExport : uint8_t {
    ieTermine = 0,
    ieSourceAbsente = 1,     // file absent, clipboard empty or unreadable
    ieNombreDeChamps = 2,    // a data line refused by the column-count check
    ieArreteParTraitement = 3,
    ieOuvertureImpossible = 4,
    ieContenuRefuse = 5,     // refused before the first event: NUL, line or field count or size beyond the limits
};

class TVyxFichierImportExport : public TColonnesComposantImportExport {
public:
    ~TVyxFichierImportExport() override;

    const std::string& NomFichier() const { return nomFichier_; }
    std::string NomFichierCourt() const;
    void SetNomFichier(const std::string& nom) { nomFichier_ = nom; }
    const std::string& Separateur() const { return separateur_; }
    void SetSeparateur(const std::string& s) { separateur_ = s; }
    bool AvecEntete() const { return avecEntete_; }
    void SetAvecEntete(bool v) { avecEntete_ = v; }

    uint8_t TypeFichier = 0;  // 0 text, 1 dBase
    uint8_t Erreur = ieTermine;
    int32_t NombreMaxLignes = 0;

    int32_t NombreColonnes() const { return static_cast<int32_t>(colonnes_.size()); }
    // 1-based.
    const TColonneImportExport& Colonne(int32_t numero) const { return colonnes_[size_t(numero - 1)]; }
    int32_t AjouterColonne(const std::string& nom, int32_t typeValeur, int32_t largeur, int32_t donnee,
                           TTraitementColonne traitement) override;
    void ViderColonnes() override { colonnes_.clear(); }
    // Each value followed by the separator, or cut or padded to its width without one; nothing when
    // the two lists differ in length or are empty.
    void JoindreValeurs(const std::vector<std::string>& valeurs, const std::vector<int32_t>& largeurs, std::string& resultat) const;

protected:
    std::string nomFichier_;
    std::string separateur_;
    bool avecEntete_ = false;
    std::vector<TColonneImportExport> colonnes_;
};

// Limits of what the import reads; beyond them the source is refused before any event.
constexpr int64_t kTailleMaxSourceImport = 50LL * 1024 * 1024;
constexpr int32_t kLongueurMaxLigneImport = 64 * 1024;
constexpr int32_t kNombreMaxChampsImport = 255;

class TVyxFichierImport : public TVyxFichierImportExport {
public:
    using TLigneEvent = std::function<void(TVyxFichierImport&)>;
    using TErreurEvent = std::function<void(TVyxFichierImport&, bool& continuer)>;
    using TCelluleEvent = std::function<void(TVyxFichierImport&, int32_t colonne, bool& continuer, std::string& texte)>;

    int32_t LignesLues = 0;
    int32_t NombreChampsLigne = 0;
    uint8_t ModeImport = 0;
    bool Visualisation = true;
    uint8_t Source = 0;  // 0 the file, 1 the clipboard's text

    TLigneEvent SurDebutImport, SurFinImport, SurDebutDeLigne, SurFinDeLigne;
    TErreurEvent SurErreurNombreDeColonnes;
    TCelluleEvent SurColonneNonDefinie;

    // Runs a reading; limit 0 means none.
    void Importer(int32_t limite);

    // What the run has read of its source (characters of the decoded text), for a progress bar.
    int64_t PositionSource() const { return position_; }
    int64_t TailleSource() const { return taille_; }
    // Line of the source (from 1) where the record being handled starts: a quoted field may span lines.
    int32_t LigneSource() const { return ligneSource_; }

    // After ieContenuRefuse: the translation key of the refusal and the line it names (0: the whole source).
    const std::string& CleRefus() const { return cleRefus_; }
    int32_t LigneRefus() const { return ligneRefus_; }
    // The refusal's text, naming the file (or the clipboard) and the line.
    std::string TexteRefus() const;

private:
    struct Enregistrement {
        int32_t Ligne = 0;
        std::vector<std::string> Champs;
        int32_t NombreChamps = 0;
        int64_t Fin = 0;
    };
    bool LireSource();
    bool Decouper();
    bool ExtraireEnregistrement(size_t& i, int32_t& ligne, Enregistrement& e);
    void Refuser(const char* cle, int32_t ligne);
    bool VerifierNombreChamps(const Enregistrement& e, bool& continuer);

    std::string texte_;  // the whole source in 1252, during a run
    int64_t position_ = 0;
    int64_t taille_ = 0;
    int32_t ligneSource_ = 0;
    std::string cleRefus_;
    int32_t ligneRefus_ = 0;
};

// The export: one line per record that the owner makes current, to a file, to two strings or to the
// clipboard, or one dBase record per record. A file is written beside its name and takes it only
// once whole. Separated values are written as they come, except those holding the separator, a
// double quote or a line end, which go between double quotes.
class TVyxFichierExport : public TVyxFichierImportExport {
public:
    using TLigneEvent = std::function<void(TVyxFichierExport&)>;
    using TRequeteEvent = std::function<bool(TVyxFichierExport&)>;

    uint8_t Destination = 1;  // 0 the file, 1 LigneCourante and Entete, 2 the clipboard
    // The file is created readable by its owner only (it holds passwords in clear).
    bool ProprietaireSeul = false;
    const std::string& LigneCourante() const { return ligneCourante_; }
    // Set by a handler whose text already joins its cells (JoindreValeurs): written as it is, neither
    // cut to the column's width nor quoted.
    bool ValeurJointe = false;
    const std::string& Entete() const { return entete_; }

    TLigneEvent SurDebutExport, SurFinExport, SurSauverPointeurs, SurRestaurerPointeurs;
    TRequeteEvent SurAccederAuPremier, SurAvancer;

    // mode 0 creates the file (replacing it), 1 appends to it; limit 0 means none.
    void Exporter(uint8_t mode, int32_t limite);
    std::string ConstruireEntete() const;
    // After ieOuvertureImpossible: the French message naming the file (the old one stayed whole).
    std::string TexteErreur() const;

private:
    bool EnregistrementSuivant(bool& premierDemande);
    std::string ConstruireLigne();
    void ExporterDBase();

    bool premier_ = true;
    bool ecritureEchouee_ = false;
    int32_t lignesEcrites_ = 0;
    std::string ligneCourante_, entete_;
};

// The value as a separated line holds it: between double quotes when it holds the separator, a
// double quote or a line end.
std::string ValeurEntreGuillemets(const std::string& valeur, const std::string& separateur);

// The work area of one exported value: fixed widths beyond it are cut to it.
constexpr int32_t kZoneValeurExport = 3001;

// Decoding of the bytes of a text file into the program's 1252: UTF-8 (with or without its mark) and
// UTF-16 (by its mark) are converted, anything else is taken as 1252. A NUL character gives false and
// the line (from 1) where it stands.
bool DecoderTexteImport(const std::string& octets, std::string& texte, int32_t& ligneNul);

} // namespace tvl
