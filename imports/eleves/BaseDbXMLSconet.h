#pragma once
// The import base of the ministry's pupils extract: its seven file kinds, each known by its root
// element, the parameters block every file carries, the check that the files of one establishment
// agree, the temporary folders deleted after every reading, and the quick scan of a file's header.
#include <memory>
#include <string>
#include <vector>

#include "imports/eleves/ArticlesSconet.h"

namespace tvl {

class TFichierXMLSconet : public TFichierXML {
public:
    TFichierXMLSconet(const char* racine, const char* schema, bool parEtablissement, bool chercherAdresses);
    void DefinirAssociations(TDbXMLReader& lecteur) const override;
    // The folder the user browsed, that of the archive when the file came out of one.
    std::string Dossier() const override;

    bool ParEtablissement;
    bool ChercherAdresses;
    TDateTime DateExport = 0;
    std::string UAJ;
    std::string CheminOrigine;

protected:
    // The kind's own top-level elements.
    virtual void DefinirDonnees(TDbXMLReader& /*lecteur*/) const {}
};

class TFichierXMLSconetGeographie : public TFichierXMLSconet {
public:
    TFichierXMLSconetGeographie();
protected:
    void DefinirDonnees(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetCommun : public TFichierXMLSconet {
public:
    TFichierXMLSconetCommun();
protected:
    void DefinirDonnees(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetNomenclature : public TFichierXMLSconet {
public:
    TFichierXMLSconetNomenclature();
protected:
    void DefinirDonnees(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetEleve : public TFichierXMLSconet {
public:
    TFichierXMLSconetEleve();
protected:
    void DefinirDonnees(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetResponsable : public TFichierXMLSconet {
public:
    TFichierXMLSconetResponsable();
protected:
    void DefinirDonnees(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetEtablissement : public TFichierXMLSconet {
public:
    TFichierXMLSconetEtablissement();
protected:
    void DefinirDonnees(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetStructures : public TFichierXMLSconet {
public:
    TFichierXMLSconetStructures();
protected:
    void DefinirDonnees(TDbXMLReader& lecteur) const override;
};

// The "PARAMETRES" block of every file.
class TArticleDbSconetBEEParametres : public TArticleDbXMLSconet {
    TVL_CLASSE(TArticleDbSconetBEEParametres)
public:
    static constexpr int32_t kNoeudRacineParam = 1, kParametresUAJ = 2, kParametresAnneeScolaire = 3,
                             kParametresDateExport = 4, kParametresHorodatage = 5;
    void DefinirChamps(TDbXMLReader& lecteur) const override;
    TErreurStatut* Convertir(int32_t colonne, const std::string& texte) override;
    void AffecterRacine(const std::string& racine) override;
    TErreurStatut* Terminer() override;
};

struct TInfosFichierSconet {
    std::string Racine;
    std::string UAJ;
    TDateTime DateExport = 0;
    bool AvecAdresses = false;
};

class TBaseDbXMLSconet : public TBaseDbXML {
    TVL_CLASSE(TBaseDbXMLSconet)
public:
    TBaseDbXMLSconet();
    ~TBaseDbXMLSconet() override;

    // False only without a reader (texteErreur then says why); else what the scan found, which
    // stops after the export date (after the first address when the kind looks for addresses).
    static bool TrouverInfos(const std::string& nomFichier, const std::vector<TFichierXML*>& fichiers, SaxReader* lecteur,
                             std::string& texteErreur, TInfosFichierSconet& infos);
    void AjouterDossierTemporaire(const std::string& dossier);
    const std::vector<std::string>& DossiersTemporaires() const { return dossiers_; }

    void DefinirFichiers(std::vector<std::function<std::unique_ptr<TFichierXML>()>>& classes) override;
    void DefinirTables(std::vector<TDefinitionTable>& definitions) override;
    void LireDossier(std::string& dossier) override;
    void EcrireDossier(const std::string& dossier) override;
    void FinLecture() override;
    TErreurStatut* LireFichiers(bool& abandon) override;
    TErreurStatut* VerifierAvantTransfert() override;
    void FinElementRacine(const std::string& racine) override;

    std::string UAJ;
    // Set by the parameters article of the file being read (transient articles are reused, so
    // what an article saw is kept here).
    bool ParametresLus = false;
    bool DateExportLue = false;

private:
    std::vector<std::string> dossiers_;
};

void InitialiserBaseDbXMLSconet();

} // namespace tvl
