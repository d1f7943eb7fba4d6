#pragma once
// Reading of dBase III table files (.DBF) without any database engine: the whole file is read and
// its header checked against its size before a single record is handed out, so that a file cut
// short or damaged is refused with a French message instead of being half read. Text fields come
// out of the OEM code page into the program's one (1252) at every access. The writer is beside it
// (tables/EcritureDBase.h).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"

namespace tvl {

// A field's text that does not convert (a number, a date): the caller stops what it was doing.
class ErreurDBase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing field or a field of another type reported in the mode Lever, a file the writer cannot
// create or write, a writer given a field of another type.
class EchecDBase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the readers report a missing field or a field of another type, for the whole process: Lever
// throws EchecDBase; Montrer shows each message once per file opened; Taire (at start) says nothing.
// The field reads empty in the last two.
enum class ModeErreurDBase : uint8_t { Lever = 0, Montrer = 1, Taire = 2 };
void DefinirModeErreurDBase(ModeErreurDBase mode);
ModeErreurDBase ModeErreurDBaseCourant();
// One error reported in the mode in force.
void SignalerErreurDBase(const std::string& message);

struct ChampDBase {
    std::string Nom;
    char Type = 'C'; // C, N, D, L, M
    uint8_t Longueur = 0;
    uint8_t Decimales = 0;
    uint16_t Decalage = 0; // from the start of the record; the first field is at 1
};

class FichierDBase {
public:
    // False, with the French reason in Erreur(), when the file cannot be read or its header does
    // not agree with its size; nothing is then readable.
    bool Ouvrir(const std::string& chemin);
    // The same checks over bytes already in memory (the name is only for the messages).
    bool OuvrirOctets(const std::string& nom, std::vector<uint8_t> octets);
    const std::string& Erreur() const { return erreur_; }
    const std::string& Nom() const { return nom_; }

    const std::vector<ChampDBase>& Champs() const { return champs_; }
    size_t NombreChamps() const { return champs_.size(); }
    bool ChampExiste(const std::string& nom) const { return Chercher(nom) != nullptr; }
    int32_t NombreEnregistrements() const { return nombre_; }

    // Calls the action on each live record (deletion flag below '*') in file order, the record
    // being the current one; stops when the action answers True.
    void Parcourir(const std::function<bool(const FichierDBase&)>& action);

    // The current record's number from 1 in the file (deleted records counted), 0 outside a walk.
    int32_t EnregistrementCourant() const;

    // Readers of the current record by the field's exact name (case counts); a missing field or
    // one of another type gives the empty value after SignalerErreurDBase.
    std::string LireChaine(const std::string& nom) const;
    // Empty field: 0. Text that is not a decimal number ("." as separator; no exponent, "nan" or
    // "inf") throws ErreurDBase.
    double LireNombre(const std::string& nom) const;
    // The same, cut to its integer part, for a field of the base holding [minimum, maximum]: a
    // value outside throws ErreurDBase.
    int32_t LireEntier(const std::string& nom, int32_t minimum, int32_t maximum) const;
    // "yyyymmdd"; empty field: 0. Anything else throws ErreurDBase, whatever the field's type.
    TDateTime LireDate(const std::string& nom) const;
    // "yyyymmddhhnnsszzz"; empty field: 0. Anything else (an 8-character date too) throws ErreurDBase.
    TDateTime LireDateHeure(const std::string& nom) const;
    // True when the first byte is 0x01, "1", "T" or "V"; blank: False.
    bool LireLogique(const std::string& nom) const;
    // The byte of a logical field as written ('T', 'F', '?', ' ' ...); 0 for a missing field or
    // one of another type, after SignalerErreurDBase.
    char LireOctetLogique(const std::string& nom) const;

private:
    const ChampDBase* Chercher(const std::string& nom) const;
    const ChampDBase* Acceder(const std::string& nom, char type, const char* cleType) const;
    std::string Brut(const ChampDBase& c) const;
    bool Refuser(const std::string& cle);

    std::string nom_, erreur_;
    std::vector<uint8_t> octets_;
    std::vector<ChampDBase> champs_;
    int32_t nombre_ = 0;
    uint32_t longueurEntete_ = 0, longueurEnregistrement_ = 0;
    size_t courant_ = 0; // offset of the current record
    int32_t numero_ = 0;
};

// The usual entry: opens the file, calls traitement on each live record until it answers True,
// and closes it. False, after an error box with the reason, when the file cannot be opened or is
// refused. An EchecDBase out of traitement is shown and ends this file's reading; an ErreurDBase (a
// value that does not convert) is shown with "DBaseErreurConversionDonnees" and thrown again.
bool LireFichierDBase(const std::string& chemin, const std::function<bool(const FichierDBase&)>& traitement);

// From the OEM code page (850) to 1252, in place; 7-bit text is unchanged.
void OemVersAnsi(std::string& texte);
// From 1252 to 850, in place; a character that 850 lacks becomes "?".
void AnsiVersOem(std::string& texte);

} // namespace tvl
