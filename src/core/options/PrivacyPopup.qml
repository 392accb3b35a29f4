import Delvewick.Engine

// What the game keeps, and where.
TopicsPage {
    objectName: "PrivacyPopup"
    title: Loc.Text("Options.Privacy")
    topics: [
        {icon: "shield", key: "Privacy.Device"},
        {icon: "story", key: "Privacy.Record"},
        {icon: "video", key: "Privacy.Ads"},
        {icon: "store", key: "Privacy.Store"}
    ]
}
