/*
 * Turns a loaded document into ordered JSON, so keys come out in the order they are assigned here.
 * Each CP932 text field goes through Out to UTF-8, and each numeric array goes through Ints.
 * DocumentToJson walks the rounds, courses, members, clubs and two settings blocks, building each
 * round with RoundToJson. RoundToJson also adds a "derived" object filled from the round's own
 * computing methods, so a dump shows both the stored fields and what is calculated from them.
 */
#include "cli/JsonDump.h"

#include "cli/Common.h"

namespace ll::cli {

using Json = nlohmann::ordered_json;

namespace {

// Each element is pushed as an int, whatever type it is stored as, so the JSON always holds plain
// numbers.
template <class A> Json Ints(const A& a) {
    Json j = Json::array();
    for (auto v : a)
        j.push_back(static_cast<int>(v));
    return j;
}

// Two levels of arrays: one inner Ints array for each row of the outer container.
template <class A> Json Rows(const A& a) {
    Json j = Json::array();
    for (const auto& row : a)
        j.push_back(Ints(row));
    return j;
}

// An abbreviated function template. Each element is converted from CP932 to UTF-8 and kept in its
// original order.
Json Strings(const auto& a) {
    Json j = Json::array();
    for (const auto& s : a)
        j.push_back(Out(s));
    return j;
}

// Score36 is computed by the half when the dump is made; the other keys copy stored fields.
Json HalfToJson(const CScoreHalf& h) {
    Json j;
    j["name"] = Out(h.name);
    j["par"] = Ints(h.par);
    j["parTotal"] = h.parTotal;
    j["yards"] = Ints(h.yards);
    j["yardsTotal"] = h.yardsTotal;
    j["fairway"] = Ints(h.fairway);
    j["bunker"] = Ints(h.bunker);
    j["strokes"] = Rows(h.strokes);
    j["strokesTotal"] = Ints(h.strokesTotal);
    j["putts"] = Rows(h.putts);
    j["puttsTotal"] = Ints(h.puttsTotal);
    j["ob"] = Rows(h.ob);
    j["obTotal"] = Ints(h.obTotal);
    j["penalties"] = Rows(h.penalties);
    j["penaltiesTotal"] = Ints(h.penaltiesTotal);
    j["comments"] = Strings(h.comments);
    j["reserved"] = h.reserved;
    j["Score36"] = h.Score36();
    return j;
}

Json MatchToJson(const CScoreMatch& m) {
    Json j;
    j["group"] = Out(m.group);
    j["name"] = Out(m.name);
    j["halfScore"] = Ints(m.halfScore);
    j["total"] = m.total;
    j["handicap"] = m.handicap;
    j["points"] = m.points;
    return j;
}

// yardTable becomes three nested arrays, green then tee then half, and each half's yards are the
// innermost Ints array. Ratings, slopes and nine-hole ratings are lists of objects keyed by the
// green, tee and half names they apply to.
Json CourseToJson(const CCourse& c) {
    Json j;
    j["name"] = Out(c.name);
    Json greens = Json::array(), tees = Json::array(), halves = Json::array();
    for (auto& g : c.greens)
        greens.push_back(Out(g.name));
    for (auto& t : c.tees)
        tees.push_back(Out(t.name));
    for (auto& h : c.halves) {
        Json hj;
        hj["name"] = Out(h.name);
        hj["par"] = Ints(h.par);
        hj["backNine"] = h.backNine;
        hj["strokeIndex"] = Ints(h.strokeIndex);
        halves.push_back(hj);
    }
    j["greens"] = greens;
    j["tees"] = tees;
    j["halves"] = halves;
    Json table = Json::array();
    for (auto& g : c.yardTable) {
        Json gj = Json::array();
        for (auto& t : g.tees) {
            Json tj = Json::array();
            for (auto& h : t.halves)
                tj.push_back(Ints(h.yards));
            gj.push_back(tj);
        }
        table.push_back(gj);
    }
    j["yardTable"] = table;
    Json rates = Json::array();
    for (auto& r : c.rates) {
        Json rj;
        rj["green"] = Out(r.green);
        rj["halfA"] = Out(r.halfA);
        rj["halfB"] = Out(r.halfB);
        rj["tee"] = Out(r.tee);
        rj["rating"] = r.rating;
        rates.push_back(rj);
    }
    j["rates"] = rates;
    Json slopes = Json::array();
    // These objects are built from initializer lists; with ordered_json their keys keep the order
    // in which they are listed.
    for (auto& s : c.slopes)
        slopes.push_back({{"green", Out(s.green)},
                          {"halfA", Out(s.halfA)},
                          {"halfB", Out(s.halfB)},
                          {"tee", Out(s.tee)},
                          {"slope", s.slope}});
    j["slopes"] = slopes;
    Json nineRates = Json::array();
    for (auto& r : c.nineRates)
        nineRates.push_back({{"green", Out(r.green)},
                             {"half", Out(r.half)},
                             {"tee", Out(r.tee)},
                             {"rating", r.rating},
                             {"slope", r.slope}});
    j["nineRates"] = nineRates;
    return j;
}

} // namespace

// The date is written as stored, not turned into text. Every text field goes through Out, and
// every number is copied as is.
Json RoundToJson(const CScore& r) {
    Json j;
    j["date"] = r.date;
    j["weather"] = r.weather;
    j["wind"] = r.wind;
    j["comment"] = Out(r.comment);
    j["playFee"] = r.playFee;
    j["course"] = Out(r.course);
    j["green"] = Out(r.green);
    j["tee"] = Out(r.tee);
    Json halves = Json::array();
    for (auto& h : r.halves)
        halves.push_back(HalfToJson(h));
    j["halves"] = halves;
    j["totalPar"] = r.totalPar;
    j["totalYards"] = r.totalYards;
    j["totalScore"] = r.totalScore;
    j["totalPutts"] = r.totalPutts;
    j["totalOB"] = r.totalOB;
    j["totalPenalties"] = r.totalPenalties;
    j["jgaHalfA"] = r.jgaHalfA;
    j["jgaHalfB"] = r.jgaHalfB;
    j["jgaCardSubmitted"] = r.jgaCardSubmitted;
    j["jgaHandicap"] = r.jgaHandicap;
    j["jgaCourseRating"] = r.jgaCourseRating;
    j["jgaControlGross"] = r.jgaControlGross;
    j["jgaDifferential"] = r.jgaDifferential;
    j["fgolfHalfA"] = r.fgolfHalfA;
    j["fgolfHalfB"] = r.fgolfHalfB;
    j["fgolfHandicap"] = r.fgolfHandicap;
    j["fgolfYardage"] = r.fgolfYardage;
    j["fgolfCourseRating"] = r.fgolfCourseRating;
    j["fgolfControlGross"] = r.fgolfControlGross;
    j["fgolfDifferential"] = r.fgolfDifferential;
    Json matches = Json::array();
    for (auto& m : r.matches)
        matches.push_back(MatchToJson(m));
    j["matches"] = matches;
    j["startHour"] = r.startHour;
    j["startMinute"] = r.startMinute;
    j["caddie"] = r.caddie;
    j["cart"] = r.cart;
    j["placement"] = r.placement;
    j["cupInOk"] = r.cupInOk;
    j["halfBreak"] = r.halfBreak;
    j["caddieName"] = Out(r.caddieName);
    j["clubDriver"] = Out(r.clubDriver);
    j["clubWood"] = Out(r.clubWood);
    j["clubUtility"] = Out(r.clubUtility);
    j["clubIron"] = Out(r.clubIron);
    j["clubApproach"] = Out(r.clubApproach);
    j["clubSand"] = Out(r.clubSand);
    j["clubPutter"] = Out(r.clubPutter);
    j["ball"] = Out(r.ball);
    j["diary"] = Out(r.diary);
    j["unchecked"] = r.unchecked;
    // The WHS values stored with the round are copied raw, with no computation.
    j["whs"] = {{"flags", r.whs.flags},
                {"pcc", r.whs.pcc},
                {"rating", r.whs.rating},
                {"slope", r.whs.slope}};

    // "derived" holds what the round's methods compute from the stored fields, so it changes
    // whenever those methods change.
    Json d;
    d["Score18"] = r.Score18();
    d["Score72"] = r.Score72();
    d["Putt18"] = r.Putt18();
    d["OB18"] = r.OB18();
    d["Pena18"] = r.Pena18();
    d["Bunker18"] = r.Bunker18();
    d["TotalBunker"] = r.TotalBunker();
    d["ShotsToGreen18"] = r.ShotsToGreen18();
    d["ParKeepRate"] = r.ParKeepRate();
    d["ParOnRate"] = r.ParOnRate();
    d["BogeyKeepRate"] = r.BogeyKeepRate();
    d["BogeyOnRate"] = r.BogeyOnRate();
    d["RecoveryRate"] = r.RecoveryRate();
    d["FairwayKeepRate"] = r.FairwayKeepRate();
    d["SandSaveRate"] = r.SandSaveRate();
    Json byScore = Json::array(), byPutts = Json::array();
    // k runs from -2 to 3, giving six CountByScore entries, and from 0 to 4, giving five
    // CountByPutts entries, in that order.
    for (int k = -2; k <= 3; ++k)
        byScore.push_back(r.CountByScore(k));
    for (int k = 0; k <= 4; ++k)
        byPutts.push_back(r.CountByPutts(k));
    d["CountByScore"] = byScore;
    d["CountByPutts"] = byPutts;
    d["DiffScore"] = r.DiffScore();
    d["DiffPutt"] = r.DiffPutt();
    d["TotalPoints"] = r.TotalPoints();
    j["derived"] = d;
    return j;
}

// versionTag is written exactly as given, including when it is empty.
Json DocumentToJson(const CGolfDoc& doc, const std::string& versionTag) {
    Json j;
    j["version"] = versionTag;
    Json rounds = Json::array();
    for (auto& r : doc.rounds)
        rounds.push_back(RoundToJson(r));
    j["rounds"] = std::move(rounds);
    Json courses = Json::array();
    for (auto& c : doc.courses)
        courses.push_back(CourseToJson(c));
    j["courses"] = std::move(courses);
    Json members = Json::array();
    for (auto& m : doc.members) {
        Json mj;
        mj["group"] = Out(m.group);
        mj["names"] = Strings(m.names);
        members.push_back(mj);
    }
    j["members"] = members;
    Json clubs = Json::array();
    // Each club list becomes its own array of UTF-8 strings, in the order stored.
    for (auto& l : doc.clubs.lists)
        clubs.push_back(Strings(l));
    j["clubs"] = clubs;
    Json jga;
    jga["playerName"] = Out(doc.jga.playerName);
    jga["homeCourse"] = Out(doc.jga.homeCourse);
    jga["hdcp"] = doc.jga.hdcp;
    j["jga"] = jga;
    Json fg;
    fg["nickname"] = Out(doc.fgolf.nickname);
    fg["mixiId"] = Out(doc.fgolf.mixiId);
    fg["prefecture"] = Out(doc.fgolf.prefecture);
    fg["lastHdcp"] = doc.fgolf.lastHdcp;
    fg["prevHdcp"] = doc.fgolf.prevHdcp;
    fg["sex"] = doc.fgolf.sex;
    j["fgolf"] = fg;
    return j;
}

} // namespace ll::cli
