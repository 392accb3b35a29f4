import Delvewick.Engine

// How to play.
TopicsPage {
    objectName: "HelpPopup"
    title: Loc.Text("Options.Support")
    topics: [
        {icon: "pickaxe", key: "Help.Mine"},
        {icon: "block_level", key: "Help.Merge"},
        {icon: "chest", key: "Help.Chest"},
        {icon: "workbench", key: "Help.Craft"},
        {icon: "monster", key: "Help.Fight"},
        {icon: "village", key: "Help.Village"},
        {icon: "tasks", key: "Help.Tasks"}
    ]
}
