#pragma once
// The import base that writes the staff extract into the school base: into the open base (found
// records taken over, the others matched on the correspondence screens), or into a new base built
// from it. One import is one change: every table comes back as it was on an error, an abandon or an
// exception, and nothing is journalled then. A construction reads and checks its file before the
// open base is closed; when it fails, the new base is dropped unwritten and the closed one reopened.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "imports/common/ImpBilanImport.h"
#include "imports/structures/ArticlesStsWeb.h"
#include "tables/AdministrationPourDonnees.h"

namespace tvl {

class TFichePatience;

// The places of a duration: whole hours times the places per hour (at least 1), then the minutes
// written after the point (1.30 is an hour and thirty minutes) as whole places, the sum made even.
int32_t PlacesDeDuree(double heures, int32_t placesParHeure);

// What one import did, for its end report.
struct TBilanImportStsWeb {
    struct Compte {
        int32_t Crees = 0, Trouves = 0, MisAJour = 0, Ecartes = 0;
    };
    std::map<std::string, Compte> Comptes; // by kind's translation key
    std::vector<LigneBilanImprimee> Details; // records left out, services rounded
    std::vector<LigneBilanImprimee> Lignes() const;
};

// The five boxes of the file dialog.
struct ChoixDonneesStsWeb {
    bool Mef = true, Enseignants = true, Classes = true, Services = true, Groupes = true;
};

class TBaseDbXMLStsWebTVL : public TBaseDbXMLStsWeb {
    TVL_CLASSE(TBaseDbXMLStsWebTVL)
public:
    TBaseDbXMLStsWebTVL();
    ~TBaseDbXMLStsWebTVL() override;

    bool ChoisirFichierExtrait(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) override;
    bool ConfirmerTransfert() override;
    TErreurStatut* TransfererTables() override;
    // A reading that gives any status stops before the transfer: the import did not happen.
    TErreurStatut* LireFichiers(bool& abandon) override;
    void Importer(bool& abandon) override;
    TFichePatience* FenetreAttente() override;
    void Signaler(const TErreurStatut* statut) override;

    void Avancer();
    bool ArticleExclu(ClasseRef classeArticle) const { return articlesExclus_.count(classeArticle) != 0; }
    // The file and line of the article being transferred, and the reason: kept for the report.
    void Ecarter(const std::string& texte);
    void Compter(const char* genre, int32_t TBilanImportStsWeb::Compte::*champ);

    bool DansBaseExistante = false;
    ChoixDonneesStsWeb Choix;
    TBilanImportStsWeb Bilan;
    // What the extract gives of the establishment, written once the transfer has gone well.
    EtablissementExtraitPersonnel Etablissement;
    // The service records this import created or wrote: they hold the file's sum already.
    std::set<uint32_t> ServicesDeCetImport;
    // The file's places per service record (subject, class, group, teacher), its services added.
    using CleService = std::array<uint32_t, 4>;
    std::map<CleService, int32_t> VolumesDuFichier;
    bool VolumesCalcules = false;
    // The staging rows' articles, by row (ident 1 first), per store.
    std::map<const void*, std::vector<uint32_t>> ArticlesDesLignes;
    const std::string& MotifAbandon() const { return motifAbandon_; }

private:
    TErreurStatut* TransfererChaqueTable();
    TErreurStatut* ApresTable(TTableDbXML& table);

    TFichePatience* fenetre_ = nullptr;
    std::set<ClasseRef> articlesExclus_;
    bool transfertEnCours_ = false;
    bool abandonne_ = false;
    bool lectureArretee_ = false;
    std::string motifAbandon_;
    std::string fichier_;
    // the base the construction closed, reopened when it fails
    std::string baseFermee_;
    bool baseCreee_ = false;
};

// The screens of the import, each through its slot (a test answers them; essai::GardeCrochet puts
// the program's back).
struct EcransPourImportStsWeb {
    // The file dialog: the path and the boxes; false when cancelled.
    std::function<bool(const std::string& dossier, std::string& chemin, ChoixDonneesStsWeb& choix)> ChoisirFichier =
        [](const std::string&, std::string&, ChoixDonneesStsWeb&) { return false; };
    // The correspondence screen of the staged teachers (0), classes (1), groups (2) or subjects (3):
    // 2 when cancelled. Without it the import stops as when it is cancelled.
    std::function<int(uint8_t genre)> MettreEnCorrespondanceRessources = [](uint8_t) { return 2; };
    std::function<void(const std::vector<LigneBilanImprimee>&)> AfficherBilan = [](const std::vector<LigneBilanImprimee>&) {};
};
extern EcransPourImportStsWeb EcransImportStsWeb;

// The steps of the correspondence screen's "Valider": the staged teachers and subjects it left
// without counterpart are created.
void CreerProfesseursStsWebSansCorrespondant();
void CreerMatieresStsWebSansCorrespondant();

// The two commands: into the open base, or a new base built from the extract. True when imported.
bool ImporterDepuisExtraitPersonnel(bool dansBaseExistante);

void InitialiserTransfertStsWeb();

} // namespace tvl
