#pragma once
// The XML import base: an object base built for one run, one staging table per kind of element,
// filled by readers that turn SAX events into articles, then transferred table by table. Each file
// is read once, the gauge following the bytes read over the file's size; a file the SAX reader
// refuses ends the reading with its place, what was read before it staying in the tables. The
// trace lives with the base, so that what follows the reading can read its warnings; a file keeps
// a bounded number of lines there, the rest counted in one closing line.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "imports/xml/UtilitairesSax.h"
#include "objectdb/Article.h"
#include "objectdb/Base.h"
#include "objectdb/Table.h"

namespace tvl {

class TBaseDbXML;
class TDbXMLReader;
class TFichePatience;

// A status: 4 error, 8 warning, 16 abandon (no text), 64 traced, 128 traced and shown.
class TErreurStatut : public TErreur {
    TVL_CLASSE(TErreurStatut)
public:
    TErreurStatut() = default;
    TErreurStatut(const std::string& message, uint8_t statut) : TErreur(message), Statut(statut) {}
    static constexpr uint8_t kErreur = 4, kAvertissement = 8, kAbandon = 16, kTrace = 64, kAffiche = 128;

    bool EstErreur() const { return Statut & kErreur; }
    bool EstAvertissement() const { return Statut & kAvertissement; }
    bool EstAbandon() const { return Statut & kAbandon; }
    bool EstTrace() const { return Statut & (kTrace | kAffiche); }
    bool EstAffiche() const { return Statut & kAffiche; }
    // A database error becomes a status of the translated generic text; the error is freed.
    static TErreurStatut* DepuisErreur(TErreur* erreur, uint8_t statut);

    uint8_t Statut = 0;
};

class TConversionBaseDbXML {
public:
    // dd/mm/yyyy; 0 otherwise.
    static TDateTime ConvertirDate(const std::string& texte);
    // 0 or more; -1 otherwise (empty, negative, not a number).
    static int32_t ConvertirEntier(const std::string& texte);
    // With "." as decimal separator; 0 otherwise.
    static double ConvertirReel(const std::string& texte);
    // A number (the application's decimal separator) is true when not zero; else "true"/"false"
    // whatever the case; false for anything else.
    static bool ConvertirBooleen(const std::string& texte);
    // 0xFFFFFFFF as a bound is no bound.
    static std::string TexteEntier(uint32_t valeur, uint32_t minimum, uint32_t maximum);
    // The article of the key, as a transient referring to its row; not found: one referring to no
    // row, and a status 132 (severe) or 136. Null for an empty key or a class without a table.
    static TArticle* ArticleDeCle(const std::string& cle, ClasseRef classe, bool severe, TBaseDbXML& base,
                                  TErreurStatut*& statut);
};

enum GenreAssociation : int32_t {
    gaInconnu = 0,
    gaRacine = 1,
    gaTable = 2,
    gaArticle = 3,
    gaPassage = 4,
    gaChamp = 5,
    gaArticleSeul = 7,
};

struct TAssociationCleBaseDbXML {
    std::string Nom;
    int32_t Genre = gaInconnu;
    ClasseRef ClasseArticle = nullptr;
};

// Column 0 of every import article: the record number in the school base of what it became.
class TArticleDbXML : public TArticle {
    TVL_CLASSE(TArticleDbXML)
public:
    static constexpr int32_t kNumeroArticleTableQa = 0;

    void DefinirIndex(TTable& table) const override;
    // Class operations, on the class's prototype.
    virtual void DefinirAssociations(TDbXMLReader& /*lecteur*/) const {}
    virtual void DefinirChamps(TDbXMLReader& /*lecteur*/) const {}
    // A column a class does not know: status 68 "<class>.Convertir : Champ inconnu !".
    virtual TErreurStatut* Convertir(int32_t colonne, const std::string& texte);
    virtual std::string CleTexte() { return {}; }
    virtual void AffecterCle(const std::string& /*texte*/, int32_t& index) { index = 0; }
    virtual TErreurStatut* Transferer() { return nullptr; }
    virtual TErreurStatut* LierAuParent() { return nullptr; }
    virtual TErreurStatut* Terminer() { return nullptr; }
    virtual void AffecterRacine(const std::string& /*racine*/) {}

    TTable* TableImport(ClasseRef classe) const;
    TErreurStatut* ErreurTransfert();
    TErreurStatut* ChampInconnu() const;

    TArticleDbXML* ArticleParent = nullptr;
    TBaseDbXML* BaseXML = nullptr;
};

class TTableDbXML : public TTable {
    TVL_CLASSE(TTableDbXML)
public:
    virtual TErreurStatut* AvantTransfert(TBaseDbXML& /*base*/) { return nullptr; }
    virtual TErreurStatut* Transferer(TBaseDbXML& /*base*/) { return nullptr; }
    virtual TErreurStatut* ApresTransfert(TBaseDbXML& /*base*/) { return nullptr; }

    // A table of the class T for the article class, with its columns and indexes.
    template <class T>
    static TErreur* Creer(ClasseRef classeArticle, TBase* base, TTable*& table) {
        return Achever(new T(classeArticle, base), table);
    }

protected:
    TTableDbXML(ClasseRef classeArticle, TBase* base) : TTable(classeArticle, base) {}
};

// One file kind: its root element and the associations of its root level.
class TFichierXML {
public:
    virtual ~TFichierXML() = default;
    virtual void DefinirAssociations(TDbXMLReader& lecteur) const = 0;
    virtual std::string Dossier() const;

    std::string Chemin;
    std::string NomSchema;
    bool Selectionne = true;
    std::string NomRacine;
};

struct TDefinitionTable {
    std::function<TErreur*(ClasseRef, TBase*, TTable*&)> CreerTable = &TTableDbXML::Creer<TTableDbXML>;
    ClasseRef ClasseArticle = nullptr;
};

// One open level that maps to a table; the innermost open one is the SAX content handler.
class TDbXMLReader : public TTraitementSax {
public:
    TDbXMLReader(TBaseDbXML& base, TDbXMLReader* parent, ClasseRef classe, TTable* table);
    ~TDbXMLReader() override;

    void AjouterAssociation(const std::string& nom, int32_t genre, ClasseRef classe);
    void DefinirNombreChamps(int32_t n) { champs_.assign(static_cast<size_t>(n), std::string()); }
    void DefinirChamp(int32_t colonne, const std::string& nom);
    void ViderDefinitions();
    // Reads one file in one pass; nil or the status that ended it.
    TErreurStatut* Lire(const std::string& chemin, const std::string& nomSchema);

    int32_t GenreNoeud(const std::string& nom);
    const std::string& NomRacine() const { return racine_; }
    TArticleDbXML* ArticleCourant() const { return article_; }
    TTable* Table() const { return table_; }

    void StartElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName,
                      const SaxAttributes& attributes) override;
    void EndElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName) override;
    void Characters(const std::string& texte) override;
    void SetDocumentLocator(const SaxLocator* locateur) override;

private:
    void Dispatcher(const TNoeudXML& noeud, bool debut);
    TErreurStatut* OuvrirTable(const TNoeudXML& noeud, int32_t genre, ClasseRef classe);
    TErreurStatut* CommencerArticle(const TNoeudXML& noeud);
    TErreurStatut* AffecterChamp(const TNoeudXML& noeud);
    TErreurStatut* FinirArticle();
    void RendreArticle();
    const TAssociationCleBaseDbXML* Association(const std::string& nom) const;

    TBaseDbXML& base_;
    TTable* table_;
    std::string racine_;
    std::string texte_;
    std::string blancs_; // blanks held until text follows them
    int32_t imbrication_ = 0;
    SaxReader* sax_ = nullptr;
    TDbXMLReader* parent_;
    std::vector<std::unique_ptr<TDbXMLReader>> enfants_;
    TArticleDbXML* article_ = nullptr;
    std::vector<TAssociationCleBaseDbXML> associations_;
    std::vector<std::string> champs_;
};

class TBaseDbXML : public TBase {
    TVL_CLASSE(TBaseDbXML)
public:
    TBaseDbXML();
    ~TBaseDbXML() override;

    // What a subclass says of its import.
    virtual void DefinirFichiers(std::vector<std::function<std::unique_ptr<TFichierXML>()>>& /*classes*/) {}
    virtual void DefinirTables(std::vector<TDefinitionTable>& /*definitions*/) {}
    virtual void LireDossier(std::string& dossier) { dossier.clear(); }
    virtual void EcrireDossier(const std::string& /*dossier*/) {}
    virtual void FinLecture() {}
    virtual bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& /*fichiers*/, const std::string& /*dossier*/) {
        return true;
    }
    virtual bool ConfirmerTransfert() { return true; }
    virtual bool PeutImporter() { return true; }
    virtual TErreurStatut* FinImport() { return nullptr; }
    virtual void AdapterDefinition(TDefinitionTable& /*definition*/) {}
    virtual TErreurStatut* VerifierAvantTransfert() { return nullptr; }
    virtual TErreurStatut* TransfererTables();
    virtual TErreurStatut* ApresTransfertTables() { return nullptr; }
    virtual TErreurStatut* LireFichiers(bool& abandon);
    virtual void Importer(bool& abandon);
    // The wait window; none: no window, no gauge.
    virtual TFichePatience* FenetreAttente() { return nullptr; }

    // Creates the files and the tables of the subclass's definitions (step 2 of the import).
    void CreerFichiersEtTables();

    // kind 0 information, 1 warning, 2 error.
    void Tracer(int32_t genre, const std::string& texte, bool afficher);
    // A traced status goes to the trace; a subclass may keep more of it.
    virtual void Signaler(const TErreurStatut* statut);
    // The gauge, in percent of the bytes read.
    void Progresser(int64_t lus, int64_t taille);
    TTable* TableDeClasse(ClasseRef classe) const;
    TFichierXML* FichierDeRacine(const std::string& nom) const;
    // Frees the status after signalling it.
    void SignalerEtLiberer(TErreurStatut* statut);
    // Ends the reading of the current file from inside a handler: "<file> est corrompu (ligne, colonne) :
    // <raison>" at the place being read becomes the reading's status 4.
    [[noreturn]] void RefuserLecture(const std::string& raison);
    // The root element of the file being read closes; a subclass may refuse the file there.
    virtual void FinElementRacine(const std::string& /*racine*/) {}

    // Trace lines kept for one file read; a hostile file's thousands more are only counted.
    static constexpr size_t kLignesTraceParFichier = 5000;

    bool AvecTraces = false;
    TDateTime DateFichier = 0;
    std::vector<ClasseRef> TablesExclues;
    std::unique_ptr<std::vector<ClasseRef>> TablesRetenues;
    std::vector<std::unique_ptr<TFichierXML>> Fichiers;
    // The trace, kept with the base, each line once.
    const std::vector<std::string>& LignesTrace() const { return lignes_; }
    // A table class the import leaves out (TablesRetenues, else TablesExclues).
    bool Exclue(ClasseRef classeTable) const;
    // The line of its file where a staged article opened (0 when unknown), so that what the
    // transfer refuses of it can be found in the file.
    int32_t LigneArticle(const TArticle* article) const;
    // The article whose transfer runs, for what is reported meanwhile.
    TArticleDbXML* ArticleEnTransfert = nullptr;
    // A record of the file being read left out whole (a pupil without his identity), so that the
    // others still come in: traced as a warning, and never transferred.
    virtual void EcarterArticle(const TArticle& article, const std::string& texte);
    bool EstEcarte(const TArticle& article) const;

private:
    TErreur* NouvelleTable(ClasseRef classeArticle, TTable*& table) override;
    void Afficher(const std::string& ligne);
    // Whether a line is kept: not without traces, nor past the bound of the file being read, where
    // it is counted. Callers check it before making a line's text, a translation being costly.
    bool GarderLigne(bool afficher);
    void EcrireLigne(int32_t genre, const std::string& texte, bool afficher);
    void CommencerTraceFichier();
    void FinirTraceFichier();

    friend class TDbXMLReader;
    const SaxLocator* locateur_ = nullptr;
    std::map<std::pair<const TCustomTable*, uint32_t>, int32_t> lignesArticles_;
    std::set<std::pair<const TCustomTable*, uint32_t>> ecartes_;
    std::string cheminLu_;
    std::unique_ptr<TErreurStatut> refus_;
    std::vector<std::string> lignes_;
    // The bound of the file being read: its lines kept, those left out, whether one was to be shown.
    bool traceFichier_ = false;
    size_t gardeesFichier_ = 0;
    int64_t omisesFichier_ = 0;
    bool omiseAffichee_ = false;
    std::string derniereAffichee_;
    std::vector<TDefinitionTable> definitions_;
};

void InitialiserBaseDbXML();

} // namespace tvl
